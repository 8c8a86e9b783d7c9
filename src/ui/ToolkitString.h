// Text at the edge between the toolkit and the kernels: FXString and std::string, every byte kept.
#pragma once
#include <fx.h>

#include <string>

inline std::string toStdString(const FXString &text) {
    return std::string(text.text(), static_cast<size_t>(text.length()));
}

inline FXString toFXString(const std::string &text) {
    return FXString(text.data(), static_cast<FXint>(text.size()));
}
