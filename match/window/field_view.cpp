#include "field_view.h"

#include "fonts.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ultimate {

namespace {

constexpr int kBorder = 2;
// Dragging the pointer further than this takes a click back; it leaves room to
// follow a running player with the button down.
constexpr int kDragOffPixels = 60;

QFont jerseyFont()
{
    QFont font = makeFont(kFranklinGothicHeavy, 8.25);
    // The face is a heavy one; of its stand-in, bold comes closest.
    font.setBold(QFontInfo(font).family() != kFranklinGothicHeavy);
    return font;
}

QPoint pixel(double left, double top)
{
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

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
    setFixedSize(900 + 2 * kBorder, 500 + 2 * kBorder);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::vector<FieldView::Element> FieldView::elements() const
{
    std::vector<Element> all;
    for (int i = 0; i < match_.createdPlayers; ++i) {
        all.push_back({&match_.player[i], nullptr, false});
        all.push_back({nullptr, &match_.jerseyNum[i], false});
    }
    all.push_back({&match_.disc, nullptr, false});
    all.push_back({nullptr, &match_.Announcer, true});
    return all;
}

int FieldView::LabelFont::width(const std::string& text) const
{
    auto it = widths.find(text);
    if (it == widths.end())
        it = widths.emplace(text, metrics.horizontalAdvance(QString::fromStdString(text))).first;
    return it->second;
}

QRect FieldView::labelRect(const FieldLabel& label, bool announcer) const
{
    const LabelFont& f = announcer ? announcer_ : jersey_;
    return {pixel(label.left, label.top) + QPoint(kBorder, kBorder), QSize(f.width(label.text), f.metrics.height())};
}

FieldView::Drawn FieldView::drawnNow(const Element& e) const
{
    if (e.picture != nullptr) {
        const FieldPicture& p = *e.picture;
        return {QRect(pixel(p.left, p.top) + QPoint(kBorder, kBorder), QSize(p.width, p.height)), p.z, p.visible,
                false, p.file};
    }
    const FieldLabel& l = *e.label;
    return {labelRect(l, e.announcer), l.z, l.visible, l.black, l.text};
}

void FieldView::sync()
{
    const std::vector<Element> all = elements();
    drawn_.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Drawn now = drawnNow(all[i]);
        Drawn& before = drawn_[i];
        if (now.rect == before.rect && now.z == before.z && now.visible == before.visible &&
            now.black == before.black && now.content == before.content)
            continue;
        if (before.visible)
            update(before.rect);
        if (now.visible)
            update(now.rect);
        before = now;
    }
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

    std::vector<Element> all = elements();
    const auto z = [](const Element& e) { return e.picture != nullptr ? e.picture->z : e.label->z; };
    std::sort(all.begin(), all.end(), [&](const Element& a, const Element& b) { return z(a) < z(b); });
    for (const Element& e : all) {
        const Drawn d = drawnNow(e);
        if (!d.visible || !event->region().intersects(d.rect))
            continue;
        if (e.picture != nullptr) {
            painter.drawPixmap(d.rect.topLeft(), pictures_.pixmap(e.picture->file));
        } else {
            const LabelFont& f = e.announcer ? announcer_ : jersey_;
            painter.setFont(f.font);
            const QColor colour = e.announcer ? palette().color(QPalette::WindowText)
                                  : e.label->black ? QColor(Qt::black)
                                                   : palette().color(QPalette::Highlight);
            painter.setPen(colour);
            painter.drawText(d.rect.topLeft() + QPoint(0, f.metrics.ascent()), QString::fromStdString(e.label->text));
        }
    }
    drawFrame(&painter);
}

int FieldView::playerAt(QPointF point) const
{
    int found = -1;
    std::uint64_t frontmost = 0;
    for (int i = 0; i < match_.createdPlayers; ++i) {
        const FieldPicture& p = match_.player[i];
        const QRectF rect(p.left, p.top, p.width, p.height);
        if (p.visible && rect.contains(point) && (found == -1 || p.z > frontmost)) {
            found = i;
            frontmost = p.z;
        }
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
    if (pressed != kNobody && QLineF(pressedAt_, event->position()).length() <= kDragOffPixels)
        emit playerClicked(pressed);
}

} // namespace ultimate
