/*
 * Queries an X server over one xcb connection: finds windows by title and process, reads their
 * properties and places, and copies pixels off the screen. A query sends its request and blocks
 * for the reply, and a missing reply becomes an empty value, 0, false or -1 rather than an error.
 * Searches descend from the root window, while topLevel() climbs towards it. geometry() answers in
 * screen coordinates, the ones grab() takes. The methods use connection_ and screen_ unchecked, so
 * they need a connection that succeeded.
 */
#include "x11driver/XConnection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// xcb allocates replies with malloc, so they must be released with free and not delete.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

// Room for the window's icons up to 256 pixels square.
constexpr std::uint32_t iconLengthLimit = 1 << 20;
constexpr int stripBytes = 128 * 1024;

} // namespace

XConnection::XConnection(const QString& displayName)
{
    xcb_connection_t* connection = xcb_connect(displayName.toLocal8Bit().constData(), nullptr);
    // xcb_connect() does not return null on failure but an object in an error state, which still
    // has to be disconnected to release it.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    // Points into data owned by the connection, so it must not be used after the disconnect. It is
    // the server's first screen.
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
}

XConnection::~XConnection()
{
    if (connection_)
        xcb_disconnect(connection_);
}

std::uint32_t XConnection::atom(const char* name) const
{
    // The 0 asks the server to create the atom if it does not exist yet. Nothing is cached, so
    // each call costs a round trip.
    const auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

QByteArray XConnection::property(Window window, std::uint32_t name, std::uint32_t type,
                                 std::uint32_t longLength) const
{
    // The length counts 32-bit units, and a longer value is cut there. The first 0 leaves the
    // property in place. If it exists with another type, the server sends no value bytes, so the
    // result is empty just as for a missing property.
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, type, 0, longLength), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool XConnection::isViewable(Window window) const
{
    const auto reply =
        owned(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    // Viewable is stricter than mapped: all the window's ancestors must be mapped too.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

XConnection::Window XConnection::findWindow(const QString& title, qint64 pid) const
{
    const QList<Window> found = findWindows(title, pid);
    return found.isEmpty() ? 0 : found.first();
}

QList<XConnection::Window> XConnection::findWindows(const QString& title, qint64 pid) const
{
    QList<Window> found;
    // Compares the whole of the older WM_NAME, whereas title() reads _NET_WM_NAME. A WM_NAME
    // stored with a type other than STRING reads as empty and so does not match a real title.
    findWindowsBelow(
        screen_->root, pid,
        [&](Window window) { return QString::fromUtf8(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING)) == title; },
        found);
    return found;
}

QList<XConnection::Window> XConnection::findWindowsTitled(const QString& prefix, qint64 pid) const
{
    QList<Window> found;
    findWindowsBelow(
        screen_->root, pid,
        [&](Window window) {
            const QString name = this->title(window);
            return !name.isEmpty() && name.startsWith(prefix);
        },
        found);
    return found;
}

QString XConnection::title(Window window) const
{
    return QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

// Depth first: a window manager's frame holds the program's window below it.
template <typename Matches>
void XConnection::findWindowsBelow(Window parent, qint64 pid, const Matches& matches, QList<Window>& found) const
{
    const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr));
    // A window can vanish during the walk; only its own branch is then given up.
    if (!tree)
        return;
    const Window* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const std::uint32_t pidAtom = atom("_NET_WM_PID");
    for (int i = 0; i < count; ++i) {
        const Window window = children[i];
        // Nothing below an unviewable window can be viewable, so the whole branch is skipped.
        if (!isViewable(window))
            continue;
        if (matches(window)) {
            // Read only after the title matched, which saves a round trip for the other windows.
            // Without the property owner stays 0, which is not the pid of a running program.
            const QByteArray ownerPid = property(window, pidAtom, XCB_ATOM_CARDINAL);
            std::uint32_t owner = 0;
            if (ownerPid.size() == sizeof owner)
                std::memcpy(&owner, ownerPid.constData(), sizeof owner);
            if (owner == pid)
                found.append(window);
        }
        // The search goes on below a match as well, so an outer window is listed before a matching
        // one inside it.
        findWindowsBelow(window, pid, matches, found);
    }
}

XConnection::Window XConnection::parent(Window window) const
{
    const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    return tree ? tree->parent : 0;
}

XConnection::Window XConnection::topLevel(Window window) const
{
    Window topLevel = window;
    // Stops at the window directly below the root. For a client inside a frame, the first pass
    // takes the frame and the next parent is the root. Without a window manager the loop body does
    // not run for a top-level window, which is returned itself. A failed query gives 0 and ends
    // the climb at the last window reached.
    for (Window above = parent(window); above != 0 && above != screen_->root; above = parent(above))
        topLevel = above;
    return topLevel;
}

QRect XConnection::frameGeometry(Window window) const
{
    return geometry(topLevel(window));
}

// The root's children come in stacking order, bottom first.
int XConnection::stackingIndex(Window window) const
{
    // Only direct children of the root are in the list, so a framed window has to be looked up by
    // its frame. A higher index is nearer the top.
    const Window frame = topLevel(window);
    const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen_->root), nullptr));
    if (!tree)
        return -1;
    const Window* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i)
        if (children[i] == frame)
            return i;
    return -1;
}

QSize XConnection::screenSize() const
{
    return {screen_->width_in_pixels, screen_->height_in_pixels};
}

bool XConnection::hasWindowManager() const
{
    return !property(screen_->root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty();
}

QStringList XConnection::windowClass(Window window) const
{
    const QByteArray names = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    QStringList strings;
    // The value is two strings, each ended by a zero byte: "app\0App\0" splits into "app", "App"
    // and an empty rest, which is dropped below. A missing property splits into one empty string
    // and so ends as an empty list.
    for (const QByteArray& name : names.split('\0'))
        strings.append(QString::fromLatin1(name));
    if (!strings.isEmpty() && strings.last().isEmpty())
        strings.removeLast();
    return strings;
}

// Each picture is its width and height and then its pixels, row by row, as
// 32-bit ARGB values; the property holds them as longs of 32 bits.
QList<QImage> XConnection::windowIcons(Window window) const
{
    const QByteArray data = property(window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, iconLengthLimit);
    std::vector<std::uint32_t> longs(static_cast<std::size_t>(data.size()) / 4);
    std::memcpy(longs.data(), data.constData(), longs.size() * 4);
    QList<QImage> icons;
    for (std::size_t at = 0; at + 2 <= longs.size();) {
        const std::uint32_t width = longs[at];
        const std::uint32_t height = longs[at + 1];
        at += 2;
        // A size that does not fit the remaining data, such as a picture cut off by
        // iconLengthLimit, ends the list, and the icons read before it are kept. The product is
        // taken in std::size_t so that it cannot wrap at 32 bits. A 16 × 16 icon takes 2 + 256
        // longs, so the next one starts at index 258.
        if (width == 0 || height == 0 || width > 1024 || height > 1024 || at + std::size_t{width} * height > longs.size())
            break;
        QImage icon(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                icon.setPixel(x, y, longs[at++]);
        icons.append(icon);
    }
    return icons;
}

QRect XConnection::geometry(Window window) const
{
    const auto size = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // The geometry reply gives a position relative to the parent, which may be a frame, so the
    // window's own origin is translated to the root instead.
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
    // For an area 1024 pixels wide this is 131072 / 4096 = 32 rows. The inner max prevents a
    // division by zero for an empty area; the outer one keeps at least one row for very wide
    // areas, without which the loop would not advance.
    const int stripRows = std::max(1, stripBytes / (4 * std::max(1, screenArea.width())));
    xcb_grab_server(connection_);
    bool complete = true;
    for (int top = 0; complete && top < screenArea.height(); top += stripRows) {
        const QRect strip(screenArea.x(), screenArea.y() + top, screenArea.width(),
                          std::min(stripRows, screenArea.height() - top));
        // A failure ends the loop through the flag and not by a return, because the server must be
        // released below in every case.
        complete = grabStrip(strip, image, top);
    }
    xcb_ungrab_server(connection_);
    // xcb buffers requests, and no reply is awaited for the ungrab. Unflushed, it could leave the
    // other clients, the program among them, blocked.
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
    // The server refuses an area that is not wholly on the screen; the reply is then null and
    // grab() returns a null image. The length test also makes sure that rows are packed without
    // padding, as the indexing below assumes.
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != rowBytes * strip.height())
        return false;
    const auto* pixels = reinterpret_cast<const QRgb*>(xcb_get_image_data(reply.get()));
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + y));
        // Sets the unused top byte to opaque: 0x00c0c0c0 becomes 0xffc0c0c0, the form in which the
        // driver's colours are written.
        for (int x = 0; x < strip.width(); ++x)
            line[x] = pixels[y * strip.width() + x] | 0xff000000U;
    }
    return true;
}

XConnection::Window XConnection::inputFocus() const
{
    const auto reply = owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // X may also answer 0 for no focus or 1 for focus that follows the pointer, so the value need
    // not be a window.
    return reply ? reply->focus : 0;
}

bool XConnection::acceptsDeleteRequest(Window window) const
{
    const QByteArray protocols = property(window, atom("WM_PROTOCOLS"), XCB_ATOM_ATOM);
    const std::uint32_t deleteWindow = atom("WM_DELETE_WINDOW");
    // The property is a packed list of 32-bit atoms; an incomplete one at the end is ignored.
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
    // With an empty event mask the server delivers the event to the client that created the
    // window. Whether that client handles the request is not checked here; acceptsDeleteRequest()
    // tells.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}
