// Reading and offering the X clipboard over a second connection of the test program, as other programs do.
#include "OtherClient.h"

#include "GuiFixture.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

// After the program's headers: Xlib's macros (None among them) would clash with their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
// A connection of its own with one unmapped window that receives the replies and owns the offers.
struct Client {
    Client() {
        if (!display)
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, window, PropertyChangeMask);
    }
    ~Client() {
        if (display)
            XCloseDisplay(display);
    }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;
    Atom atom(const char *name) const { return XInternAtom(display, name, False); }

    Display *display = XOpenDisplay(nullptr);
    Window window = 0;
};

// The property's whole content, deleted afterwards: the bytes of 8-bit data, the names of atoms one a line.
std::string takeProperty(const Client &client, Atom property) {
    std::string content;
    long offset = 0; // in 32-bit units, as the server counts
    unsigned long remaining = 0;
    do {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(client.display, client.window, property, offset, 1 << 20, False,
                               AnyPropertyType, &type, &format, &items, &remaining, &data) != Success)
            break;
        if (type == XA_ATOM && format == 32) {
            // Xlib hands 32-bit items over as longs.
            const Atom *atoms = reinterpret_cast<const Atom *>(data);
            for (unsigned long i = 0; i < items; i++) {
                char *name = XGetAtomName(client.display, atoms[i]);
                content += std::string(name ? name : "") + "\n";
                XFree(name);
            }
        } else if (format == 8) {
            content.append(reinterpret_cast<const char *>(data), items);
        }
        offset += static_cast<long>(items * format / 32);
        XFree(data);
    } while (remaining > 0);
    XDeleteProperty(client.display, client.window, property);
    return content;
}

// A time the server accepts for a claim: that of a change to a property of the client's own window.
Time serverTime(const Client &client) {
    const Atom property = client.atom("ORDINAX_TEST_TIME");
    XChangeProperty(client.display, client.window, property, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(client.display, client.window, PropertyChangeMask, &event);
    return event.xproperty.time;
}
} // namespace

std::string readClipboardAsOtherClient(FXApp *app, const std::string &target, int timeoutMs) {
    Client client;
    if (!client.display) {
        ADD_FAILURE() << "no second connection to the X server";
        return "";
    }
    const Atom property = client.atom("ORDINAX_TEST_PASTE");
    XConvertSelection(client.display, client.atom("CLIPBOARD"), client.atom(target.c_str()), property,
                      client.window, CurrentTime);
    XFlush(client.display);
    const FXlong deadline = FXThread::time() + static_cast<FXlong>(timeoutMs) * 1000000;
    XEvent reply;
    while (!XCheckTypedWindowEvent(client.display, client.window, SelectionNotify, &reply)) {
        if (FXThread::time() > deadline) {
            ADD_FAILURE() << "nobody answered a request for the clipboard as " << target;
            return "";
        }
        app->runWhileEvents();
        app->flush(true);
    }
    return reply.xselection.property == None ? "" : takeProperty(client, property);
}

struct ClipboardOffer::Server {
    // Answers each request on the connection until the stop pipe is closed.
    void serve() {
        while (true) {
            while (XPending(client.display)) {
                XEvent event;
                XNextEvent(client.display, &event);
                if (event.type == SelectionRequest)
                    answer(event.xselectionrequest);
            }
            pollfd input[2] = {{ConnectionNumber(client.display), POLLIN, 0}, {stop[0], POLLIN, 0}};
            poll(input, 2, -1);
            if (input[1].revents)
                return;
        }
    }

    // The offered target and the list of targets; other targets are refused. The bytes go in pieces the
    // server takes, appended to the requestor's property.
    void answer(const XSelectionRequestEvent &request) {
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = request.display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        const Atom property = request.property == None ? request.target : request.property;
        if (request.target == targetsAtom) {
            const Atom atoms[2] = {targetsAtom, target};
            XChangeProperty(client.display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(atoms), 2);
            reply.property = property;
        } else if (request.target == target) {
            const size_t piece = static_cast<size_t>(XMaxRequestSize(client.display) - 64) * 4;
            size_t sent = 0;
            do {
                const size_t size = std::min(piece, bytes.size() - sent);
                XChangeProperty(client.display, request.requestor, property, target, 8,
                                sent == 0 ? PropModeReplace : PropModeAppend,
                                reinterpret_cast<const unsigned char *>(bytes.data() + sent),
                                static_cast<int>(size));
                sent += size;
            } while (sent < bytes.size());
            reply.property = property;
        }
        XSendEvent(client.display, request.requestor, False, 0, reinterpret_cast<XEvent *>(&reply));
        XFlush(client.display);
    }

    Client client;
    std::string bytes;
    Atom target = None, targetsAtom = None;
    int stop[2] = {-1, -1};
    std::thread thread;
};

ClipboardOffer::ClipboardOffer(const std::string &path, const std::string &target) : server(new Server) {
    Client &client = server->client;
    if (!client.display || pipe(server->stop) != 0) {
        ADD_FAILURE() << "cannot offer " << target;
        return;
    }
    server->bytes = readFile(path);
    server->target = client.atom(target.c_str());
    server->targetsAtom = client.atom("TARGETS");
    const Atom clipboard = client.atom("CLIPBOARD");
    XSetSelectionOwner(client.display, clipboard, client.window, serverTime(client));
    if (XGetSelectionOwner(client.display, clipboard) != client.window)
        ADD_FAILURE() << "the X server left the clipboard with its owner";
    server->thread = std::thread([this] { server->serve(); });
    // The clear of this program's claim was sent before the answer above: a round trip brings it in, and the
    // event loop runs until it has taken in all that came.
    FXApp *app = FXApp::instance();
    Display *display = static_cast<Display *>(app->getDisplay());
    XSync(display, False);
    while (XEventsQueued(display, QueuedAlready) > 0)
        app->runOneEvent(false);
}

ClipboardOffer::~ClipboardOffer() {
    // Closing the pipe's writing end wakes the server with the end of the pipe.
    if (server->stop[1] >= 0)
        close(server->stop[1]);
    if (server->thread.joinable())
        server->thread.join();
    if (server->stop[0] >= 0)
        close(server->stop[0]);
}
