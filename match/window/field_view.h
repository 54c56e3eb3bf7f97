#pragma once
// The field: the field picture inside a sunken border, then every picture and
// label of the match in its front-to-back order. It paints only what the
// match holds and repaints only what changed since the last sync().

#include "match.h"
#include "qt_platform.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPixmap>

#include <map>
#include <vector>

namespace ultimate {

class FieldView : public QFrame {
    Q_OBJECT
public:
    FieldView(const Match& match, const QtPictures& pictures, QWidget* parent = nullptr);

    // Schedules a repaint of every element that moved, changed or was shown
    // or hidden since the last call.
    void sync();

    // The index of the frontmost player picture under a point of the drawing
    // area, or kNobody.
    int playerAt(QPointF point) const;

    static QFont jerseyFont();

signals:
    void playerClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A label's font with its measures; widths are kept per text, since the
    // same few texts are measured at every tick.
    struct LabelFont {
        explicit LabelFont(const QFont& f) : font(f), metrics(f) {}
        int width(const std::string& text) const;
        QFont font;
        QFontMetrics metrics;
        mutable std::map<std::string, int> widths;
    };

    // A picture or a label as it is to appear.
    struct Element {
        QRect rect; // empty while it is hidden
        std::uint64_t z = 0;
        std::string content;             // a picture's file, a label's text
        const LabelFont* font = nullptr; // none for a picture
        QColor colour{};

        bool operator==(const Element&) const = default;
    };
    std::vector<Element> elements() const;

    const Match& match_;
    const QtPictures& pictures_;
    QPixmap field_;
    LabelFont jersey_;
    LabelFont announcer_;
    std::vector<Element> synced_;
    int pressedPlayer_ = kNobody;
    QPointF pressedAt_;
};

} // namespace ultimate
