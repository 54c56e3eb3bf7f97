/*
 * Checks the picture files themselves rather than the code that draws them. The field bitmap is
 * compared pixel by pixel with a table of white rectangles, and its raw header is read separately,
 * since a decoded QImage no longer shows how the file was stored. The other pictures run through
 * one table of size, ground and facing, and the icon's colours are counted. Files are found
 * through the source directory compiled into the test, so the working directory does not matter.
 */
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>

namespace {

QString sourcePath(const char* relative) { return QStringLiteral(ULTIMATE_SOURCE_DIR "/") + QLatin1String(relative); }

struct PixelRect {
    int x0, y0, x1, y1; // both ends included
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The white pixels of the field; the match's line tests assume exactly these.
constexpr std::array<PixelRect, 8> fieldLines{{
    {0, 100, 899, 102},   // top sideline
    {0, 400, 899, 402},   // bottom sideline
    {0, 100, 1, 402},     // left end line
    {184, 100, 186, 402}, // left goal line
    {714, 100, 716, 402}, // right goal line
    {898, 100, 899, 402}, // right end line
    {0, 99, 0, 99},
    {185, 99, 185, 99},
}};

// Rectangles may overlap, as the sidelines and end lines do, because one hit is enough for white.
// For example (185, 99) is white through the last entry, while its neighbour (184, 99) lies in no
// rectangle and must be green.
QRgb expectedFieldPixel(int x, int y)
{
    const bool white =
        std::any_of(fieldLines.begin(), fieldLines.end(), [x, y](const PixelRect& r) { return r.contains(x, y); });
    return white ? qRgb(255, 255, 255) : qRgb(50, 162, 30);
}

TEST(FieldPicture, IsGreenWithWhiteLinesExactlyWhereTheTableSays)
{
    const QImage field(sourcePath("resources/field.bmp"));
    ASSERT_FALSE(field.isNull());
    ASSERT_EQ(field.size(), QSize(900, 500));

    int mismatches = 0;
    std::string firstFew;
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            const QRgb want = expectedFieldPixel(x, y);
            const QRgb got = field.pixel(x, y);
            if (qRed(got) == qRed(want) && qGreen(got) == qGreen(want) && qBlue(got) == qBlue(want))
                continue;
            // Only the first five are spelled out, so a wholly wrong picture does not flood the
            // log with 450,000 entries; the count still covers them all.
            if (++mismatches <= 5)
                firstFew += " (" + std::to_string(x) + "," + std::to_string(y) +
                            ")=" + QString::number(got & 0xffffff, 16).toStdString();
        }
    }
    EXPECT_EQ(mismatches, 0) << "first mismatches:" << firstFew;
}

TEST(FieldPicture, FileIsAnUncompressed24BitBitmap)
{
    QFile file(sourcePath("resources/field.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A bitmap starts with a 14-byte file header and a 40-byte info header, 54 bytes together. A
    // shorter file must stop the test here, before the fixed offsets below are read.
    const QByteArray header = file.read(54);
    ASSERT_EQ(header.size(), 54);
    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());

    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes + 18), 900);
    // A negative height is legal in a bitmap and means the rows run from top to bottom, so only
    // its size is compared.
    EXPECT_EQ(std::abs(qFromLittleEndian<qint32>(bytes + 22)), 500);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes + 28), 24) << "bits per pixel";
    EXPECT_EQ(qFromLittleEndian<quint32>(bytes + 30), 0u) << "compression";
}

enum class Hand { none, right, left };

struct PictureCase {
    const char* path;
    int width;
    int height;
    bool transparentGround; // otherwise a white ground
    Hand hand;              // where the throwing hand reaches for the disc
};

constexpr std::array<PictureCase, 7> pictures{{
    {"data/plVosa.gif", 40, 45, true, Hand::right},
    {"data/plVosb.gif", 40, 45, true, Hand::left},
    {"data/plBrea.gif", 40, 45, true, Hand::right},
    {"data/plBreb.gif", 40, 45, true, Hand::left},
    {"data/disc9.gif", 15, 7, true, Hand::none},
    {"resources/logo.gif", 180, 119, false, Hand::none},
    {"resources/icon.png", 32, 32, true, Hand::none},
}};

// Both ends of each range are included, and the order is x0, x1, y0, y1, unlike PixelRect's.
// Half-transparent pixels do not count.
bool anyOpaque(const QImage& img, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (img.pixelColor(x, y).alpha() == 255)
                return true;
    return false;
}

// The disc is drawn at 30 px right of the top-left corner (facing right) or at
// the left edge (facing left), 12.5 px down; the hand must meet it there and
// the other side must stay clear, or the picture faces the wrong way.
void expectHandAtDiscPoint(const QImage& img, Hand hand)
{
    if (hand == Hand::none)
        return;
    // Columns 36 to 39 are the last four of a 40-pixel picture. Rows 13 to 18 lie within the
    // height of the disc, which spans 12.5 to 19.5.
    const bool rightSide = anyOpaque(img, 36, 39, 13, 18);
    const bool leftSide = anyOpaque(img, 0, 3, 13, 18);
    EXPECT_EQ(rightSide, hand == Hand::right);
    EXPECT_EQ(leftSide, hand == Hand::left);
}

TEST(PictureFiles, LoadWithTheirSizesGroundsAndFacing)
{
    for (const PictureCase& c : pictures) {
        SCOPED_TRACE(c.path);
        const QImage img(sourcePath(c.path));
        // An unreadable picture ends the whole loop, so the cases after it are not tried.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(c.width, c.height));
        if (c.transparentGround) {
            EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
        } else {
            EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
        }
        expectHandAtDiscPoint(img, c.hand);
    }
}

TEST(PictureFiles, IconHasAtMostSixteenColours)
{
    const QImage icon(sourcePath("resources/icon.png"));
    ASSERT_FALSE(icon.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16u);
    // The loop above counts colours in use; an indexed image could still carry a longer colour
    // table with unused entries.
    if (icon.format() == QImage::Format_Indexed8) {
        EXPECT_LE(icon.colorCount(), 16);
    }
}

} // namespace
