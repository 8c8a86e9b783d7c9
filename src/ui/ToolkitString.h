// Text at the edge between the toolkit and the kernels: FXString, std::string, UTF-16 and UTF-32 bytes.
#pragma once
#include <fx.h>

#include <FXTextCodec.h>

#include <string>

inline std::string toStdString(const FXString &text) {
    return std::string(text.text(), static_cast<size_t>(text.length()));
}

inline FXString toFXString(const std::string &text) {
    return FXString(text.data(), static_cast<FXint>(text.size()));
}

// The code units (unitBytes 2 or 4) converted to UTF-8 by the toolkit's codec; a cut last unit, such as an
// odd byte of UTF-16, is dropped. The codec reads a copy with zero padding after the data: on a text that
// ends in an unpaired lead surrogate the toolkit's UTF-16 codecs read up to two bytes past the end.
inline std::string unicodeToUtf8(const FXTextCodec &codec, const char *units, size_t size, size_t unitBytes) {
    const size_t wholeUnits = size / unitBytes * unitBytes;
    std::string padded(units, wholeUnits);
    padded.append(4, '\0');
    return toStdString(codec.mb2utf(padded.data(), static_cast<FXint>(wholeUnits)));
}
