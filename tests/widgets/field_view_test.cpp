// What the field puts on the screen, held against what the match says is there.
#include "fonts.h"
#include "window_fixture.h"

#include <QPainter>
#include <QScreen>

#include <map>

using namespace ultimate;

namespace {

// The field painted from scratch in the plainest way.
QImage expectedField(const Match& m, const QColor& announcerColour)
{
    // The screen shot is converted to the same format, so that the two images can be compared
    // directly.
    QImage image = QImage(":/field.bmp").convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    // The map sorts by z, so running through it paints the lowest first. Two visible items with
    // equal z would share an entry and only the later one would be painted.
    std::map<std::uint64_t, std::function<void()>> backToFront;
    const auto addPicture = [&](const FieldPicture& p) {
        if (p.visible)
            backToFront[p.z] = [&] { painter.drawImage(qRound(p.left), qRound(p.top), QImage(p.file.c_str())); };
    };
    const auto addLabel = [&](const FieldLabel& l, const QFont& font, const QColor& colour) {
        if (!l.visible)
            return;
        // The font and colour are copied because the caller's temporaries are gone by the time the
        // painting runs. The label itself belongs to the match and may be held by reference.
        backToFront[l.z] = [&, font, colour] {
            painter.setFont(font);
            painter.setPen(colour);
            // drawText() takes the baseline, while the label stores its top, hence the added
            // ascent.
            painter.drawText(qRound(l.left), qRound(l.top) + painter.fontMetrics().ascent(), l.text.c_str());
        };
    };
    for (int i = 0; i < kPlayers; ++i) {
        addPicture(m.player[i]);
        addLabel(m.jerseyNum[i], FieldView::jerseyFont(), Qt::black);
    }
    addPicture(m.disc);
    addLabel(m.Announcer, makeFont(kTahoma, 12, QFont::Bold), announcerColour);

    for (const auto& [z, paint] : backToFront)
        paint();
    return image;
}

struct FieldOnScreen : WindowTest {
    void SetUp() override
    {
        // The test plays the timers' part.
        m().gameTimer.setInterval(0);
        // An interval of 0 stops the timer, so that these handlers run only when play() calls them
        // and the screen cannot change between an event and its check.
        m().playerTimer.setInterval(0);
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // One event of the match, and the partial repaint that follows it.
    void play(void (Match::*event)())
    {
        (m().*event)();
        // Delivering the posted update request at once makes the repaint happen now, without an
        // event loop.
        window->refresh();
        QCoreApplication::sendPostedEvents(window.get(), QEvent::UpdateRequest);
    }

    // Read back from the screen: grabbing the widget would paint it afresh.
    QImage onScreen()
    {
        // The offset of 2 skips the border, which leaves exactly the 900 by 500 pixels of the
        // field.
        const QRect area(window->field()->mapTo(window.get(), QPoint(2, 2)), QSize(900, 500));
        return window->screen()->grabWindow(window->winId()).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
    }

    bool showsTheMatch() { return onScreen() == expectedField(m(), window->palette().color(QPalette::WindowText)); }
};

TEST_F(FieldOnScreen, ShowsTheMatchThroughHundredsOfPartialRepaints)
{
    ASSERT_TRUE(showsTheMatch());
    int ticksWithAnnouncer = 0;
    int ticksWithAnnouncerHiddenAgain = 0;
    for (int tick = 1; tick <= 300; ++tick) {
        play(&Match::playerTimer_Timer);
        play(&Match::stallTimer_Timer);
        // The disc gets up to five steps per players' tick and stops early once its timer's
        // interval is 0.
        for (int step = 0; step < 5 && m().discTimer.interval() != 0; ++step)
            play(&Match::discTimer_Timer);
        if (tick % 4 == 0)
            play(&Match::gameTimer_Timer);
        ASSERT_TRUE(showsTheMatch()) << "after players' tick " << tick;
        ticksWithAnnouncer += m().Announcer.visible;
        // Text without visibility means the announcement was taken off again, which is when a
        // partial repaint has to restore the field beneath it.
        ticksWithAnnouncerHiddenAgain += !m().Announcer.visible && !m().Announcer.text.empty();
    }
    // These three guard the test itself: a run without a score or an announcement would pass
    // without having tried those repaints.
    EXPECT_GT(m().score[0] + m().score[1], 0) << "the sides never changed";
    EXPECT_GT(ticksWithAnnouncer, 0);
    EXPECT_GT(ticksWithAnnouncerHiddenAgain, 0);

    window->field()->repaint();
    EXPECT_TRUE(showsTheMatch()) << "after a full repaint";
}

TEST_F(FieldOnScreen, EveryJerseyNumberLiesOnALightPlainShirt)
{
    for (const bool sidesChanged : {false, true}) {
        if (sidesChanged)
            play(&Match::Reset);
        for (int p = 0; p < kPlayers; ++p) {
            const FieldPicture& picture = m().player[p];
            const FieldLabel& label = m().jerseyNum[p];
            const QFontMetrics metrics(FieldView::jerseyFont());
            // The bounding rectangle is relative to the baseline, so adding the ascent and the
            // label's offset from the picture turns it into picture coordinates. Each position is
            // rounded by itself, as in the painting: 10.5 and 4.4 give 11 - 4 = 7, not 6.
            const QRect ink = metrics.tightBoundingRect(label.text.c_str())
                                  .translated(qRound(label.left) - qRound(picture.left),
                                              qRound(label.top) - qRound(picture.top) + metrics.ascent());
            const QImage under = QImage(picture.file.c_str()).convertToFormat(QImage::Format_ARGB32).copy(ink);
            // A copy filled with the first pixel's colour equals the original only if the whole
            // patch has one colour.
            QImage plain = under;
            plain.fill(under.pixel(0, 0));
            EXPECT_TRUE(under == plain) << label.text << " on " << picture.file;
            EXPECT_GT(qGray(under.pixel(0, 0)), 180) << picture.file;
        }
    }
}

TEST_F(FieldOnScreen, BorderIsSunken)
{
    // The widget is 904 by 504 with its border of 2, so (903, 503) is the bottom-right corner.
    // Sunken means dark at the top left and light at the bottom right.
    const QImage image = window->field()->grab().toImage();
    EXPECT_LT(image.pixelColor(0, 0).lightness(), image.pixelColor(903, 503).lightness());
}

} // namespace
