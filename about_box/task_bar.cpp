// Qt has no flag for this, and window managers differ in which kinds of window
// they leave out by themselves, so on X11 the hint is set directly.
#include "task_bar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace ultimate {

namespace {

xcb_atom_t atom(xcb_connection_t* x, std::string_view name)
{
    auto* reply = xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, name.size(), name.data()), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

} // namespace

void skipTaskBar(const QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr;
    if (x == nullptr)
        return;
    const xcb_atom_t skip = atom(x, "_NET_WM_STATE_SKIP_TASKBAR");
    constexpr int kBitsPerAtom = 32;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window.winId(), atom(x, "_NET_WM_STATE"), XCB_ATOM_ATOM, kBitsPerAtom,
                        1, &skip);
}

} // namespace ultimate
