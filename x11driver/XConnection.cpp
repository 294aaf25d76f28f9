#include "XConnection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

constexpr std::uint32_t propertyLengthLimit = 1024;
constexpr int stripBytes = 128 * 1024;

} // namespace

XConnection::XConnection(const QString& displayName)
{
    xcb_connection_t* connection = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
}

XConnection::~XConnection()
{
    if (connection_)
        xcb_disconnect(connection_);
}

std::uint32_t XConnection::atom(const char* name) const
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

QByteArray XConnection::property(Window window, std::uint32_t name, std::uint32_t type) const
{
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, type, 0, propertyLengthLimit), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool XConnection::isViewable(Window window) const
{
    const auto reply =
        owned(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

XConnection::Window XConnection::findWindow(const QString& title, qint64 pid) const
{
    const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen_->root), nullptr));
    if (!tree)
        return 0;
    const Window* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const std::uint32_t pidAtom = atom("_NET_WM_PID");
    for (int i = 0; i < count; ++i) {
        const Window window = children[i];
        if (!isViewable(window) || QString::fromUtf8(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING)) != title)
            continue;
        const QByteArray ownerPid = property(window, pidAtom, XCB_ATOM_CARDINAL);
        std::uint32_t owner = 0;
        if (ownerPid.size() == sizeof owner)
            std::memcpy(&owner, ownerPid.constData(), sizeof owner);
        if (owner == pid)
            return window;
    }
    return 0;
}

QRect XConnection::geometry(Window window) const
{
    const auto size = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    const auto place = owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, screen_->root, 0, 0), nullptr));
    if (!size || !place)
        return {};
    return {place->dst_x, place->dst_y, size->width, size->height};
}

// The screen is 24 bits deep, stored as 32-bit pixels; in the server's byte
// order, least significant first, they are those of QImage::Format_RGB32 but
// for the unused top byte. Large replies come much slower than several small
// ones, so the area is read in strips, with the server held meanwhile so that
// no other client draws between two strips.
QImage XConnection::grab(const QRect& screenArea) const
{
    if (xcb_get_setup(connection_)->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return {};
    QImage image(screenArea.size(), QImage::Format_RGB32);
    const int stripRows = std::max(1, stripBytes / (4 * std::max(1, screenArea.width())));
    xcb_grab_server(connection_);
    bool complete = true;
    for (int top = 0; complete && top < screenArea.height(); top += stripRows) {
        const QRect strip(screenArea.x(), screenArea.y() + top, screenArea.width(),
                          std::min(stripRows, screenArea.height() - top));
        complete = grabStrip(strip, image, top);
    }
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
    return complete ? image : QImage();
}

bool XConnection::grabStrip(const QRect& strip, QImage& image, int top) const
{
    const auto reply = owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root, static_cast<std::int16_t>(strip.x()),
                      static_cast<std::int16_t>(strip.y()), static_cast<std::uint16_t>(strip.width()),
                      static_cast<std::uint16_t>(strip.height()), ~0U),
        nullptr));
    const int rowBytes = 4 * strip.width();
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != rowBytes * strip.height())
        return false;
    const auto* pixels = reinterpret_cast<const QRgb*>(xcb_get_image_data(reply.get()));
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + y));
        for (int x = 0; x < strip.width(); ++x)
            line[x] = pixels[y * strip.width() + x] | 0xff000000U;
    }
    return true;
}

XConnection::Window XConnection::inputFocus() const
{
    const auto reply = owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : 0;
}

bool XConnection::acceptsDeleteRequest(Window window) const
{
    const QByteArray protocols = property(window, atom("WM_PROTOCOLS"), XCB_ATOM_ATOM);
    const std::uint32_t deleteWindow = atom("WM_DELETE_WINDOW");
    for (qsizetype offset = 0; offset + 4 <= protocols.size(); offset += 4) {
        std::uint32_t protocol = 0;
        std::memcpy(&protocol, protocols.constData() + offset, sizeof protocol);
        if (protocol == deleteWindow)
            return true;
    }
    return false;
}

void XConnection::requestClose(Window window) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}
