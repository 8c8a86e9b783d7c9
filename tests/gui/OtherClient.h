// Another X client in the test program: it reads or offers the clipboard over a connection of its own.
#pragma once

#include <fx.h>

#include <memory>
#include <string>

// The clipboard's content as the target ("TARGETS" gives the offered targets, one a line), read as another
// program reads it, with the event loop running so that this program's windows can answer; empty when the
// owner refuses. A request nobody answers within the time-out fails the test.
std::string readClipboardAsOtherClient(FXApp *app, const std::string &target, int timeoutMs);

// Another client serving a file's bytes on the X clipboard under one target until it is destroyed. The
// constructor returns once the clipboard is the client's and this program's windows have heard that they
// lost it.
class ClipboardOffer {
  public:
    ClipboardOffer(const std::string &path, const std::string &target);
    ~ClipboardOffer();
    ClipboardOffer(const ClipboardOffer &) = delete;
    ClipboardOffer &operator=(const ClipboardOffer &) = delete;

  private:
    struct Server;
    std::unique_ptr<Server> server;
};
