/*
 * Draws the match and turns mouse clicks into playerClicked signals. elements() lists the match's
 * pictures and labels as rectangles with content; sync() compares that list with the one from its
 * last call and schedules repaints where they differ, and paintEvent() builds the list afresh and
 * draws what the damaged region touches. Match coordinates start inside the border, so painting
 * adds kBorder and mouse handling subtracts it. The view keeps only references to the match and
 * the pictures, so both must outlive it.
 */
#include "field_view.h"

#include "fonts.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace ultimate {

namespace {

constexpr int kBorder = 2;
// Dragging the pointer further than this takes a click back; it leaves room to
// follow a running player with the button down.
constexpr int kDragOffPixels = 60;

// Where the widget shows a point of the drawing area.
QPoint pixel(double left, double top) { return QPointF(left + kBorder, top + kBorder).toPoint(); }

} // namespace

FieldView::FieldView(const Match& match, const QtPictures& pictures, QWidget* parent)
    : QFrame(parent),
      match_(match),
      pictures_(pictures),
      field_(":/field.bmp"),
      jersey_(jerseyFont()),
      announcer_(makeFont(kTahoma, 12, QFont::Bold))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setFixedSize(field_.size() + 2 * QSize(kBorder, kBorder));
    // Qt then skips erasing the background, so paintEvent must cover every pixel itself: the field
    // picture fills the inside and drawFrame the border.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont FieldView::jerseyFont()
{
    QFont font = makeFont(kFranklinGothicHeavy, 8.25);
    // The face is a heavy one; of its stand-in, bold comes closest.
    font.setBold(QFontInfo(font).family() != kFranklinGothicHeavy);
    return font;
}

int FieldView::LabelFont::width(const std::string& text) const
{
    auto it = widths.find(text);
    if (it == widths.end())
        it = widths.emplace(text, metrics.horizontalAdvance(QString::fromStdString(text))).first;
    return it->second;
}

std::vector<FieldView::Element> FieldView::elements() const
{
    std::vector<Element> all;
    const auto addPicture = [&all](const FieldPicture& p) {
        const QRect rect(pixel(p.left, p.top), QSize(p.width, p.height));
        // A hidden element keeps its place in the list with an empty rectangle, so an index means
        // the same element at every call and sync() can compare by position.
        all.push_back({.rect = p.visible ? rect : QRect(), .z = p.z, .content = p.file});
    };
    const auto addLabel = [&](const FieldLabel& l, const LabelFont& font, QPalette::ColorRole systemColour) {
        const QRect rect(pixel(l.left, l.top), QSize(font.width(l.text), font.metrics.height()));
        const QColor colour = l.black ? QColor(Qt::black) : palette().color(systemColour);
        all.push_back(
            {.rect = l.visible ? rect : QRect(), .z = l.z, .content = l.text, .font = &font, .colour = colour});
    };
    for (int i = 0; i < kPlayers; ++i) {
        addPicture(match_.player[i]);
        addLabel(match_.jerseyNum[i], jersey_, QPalette::Highlight);
    }
    addPicture(match_.disc);
    addLabel(match_.Announcer, announcer_, QPalette::WindowText);
    return all;
}

void FieldView::sync()
{
    std::vector<Element> now = elements();
    // On the first call this fills the list with empty elements, so everything visible counts as
    // changed.
    synced_.resize(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] != synced_[i]) {
            // The old place is redrawn too, or a moved player would leave his picture behind.
            update(synced_[i].rect);
            update(now[i].rect);
        }
    }
    synced_ = std::move(now);
}

void FieldView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the field under the changed places is drawn again: the whole
    // picture, even clipped, costs more than the rest of a tick's paint.
    const QRect drawingArea(kBorder, kBorder, field_.width(), field_.height());
    for (const QRect& dirty : event->region()) {
        const QRect r = dirty & drawingArea;
        painter.drawPixmap(r, field_, r.translated(-kBorder, -kBorder));
    }

    std::vector<Element> backToFront = elements();
    std::erase_if(backToFront, [event](const Element& e) { return !event->region().intersects(e.rect); });
    std::ranges::sort(backToFront, {}, &Element::z);
    for (const Element& e : backToFront) {
        if (e.font == nullptr) {
            painter.drawPixmap(e.rect.topLeft(), pictures_.pixmap(e.content));
        } else {
            painter.setFont(e.font->font);
            painter.setPen(e.colour);
            // drawText takes the baseline, not the top edge, hence the ascent.
            painter.drawText(e.rect.topLeft() + QPoint(0, e.font->metrics.ascent()), QString::fromStdString(e.content));
        }
    }
    // Drawn last, so that the border covers whatever sticks out of the drawing area.
    drawFrame(&painter);
}

int FieldView::playerAt(QPointF point) const
{
    int found = kNobody;
    for (int i = 0; i < kPlayers; ++i) {
        const FieldPicture& p = match_.player[i];
        const QRectF rect(p.left, p.top, p.width, p.height);
        // kNobody is tested before the z comparison because it is no valid index into player.
        if (p.visible && rect.contains(point) && (found == kNobody || p.z > match_.player[found].z))
            found = i;
    }
    return found;
}

void FieldView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressedAt_ = event->position();
    pressedPlayer_ = playerAt(pressedAt_ - QPointF(kBorder, kBorder));
}

void FieldView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The click is the pressed player's, wherever he has run since.
    const int pressed = std::exchange(pressedPlayer_, kNobody);
    // A drag of exactly 60 pixels, say 36 across and 48 down, still counts as a click.
    if (pressed != kNobody && QLineF(pressedAt_, event->position()).length() <= kDragOffPixels)
        emit playerClicked(pressed);
}

} // namespace ultimate
