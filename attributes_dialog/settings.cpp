/*
 * The text of the jersey box goes through readNumber and whichPl, which settle plFound and
 * plShown, the state that Apply and Clear work on. fillInfo is the one path from the roster to the
 * boxes: it runs after a load, after an apply, and to drop edits. Every message goes through
 * inform, whose count of open messages lets closeEvent put off a close until the last one is
 * answered.
 */
#include "settings.h"

#include "conversion.h"
#include "fonts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <array>
#include <utility>

namespace ultimate {

namespace {

// Qt reports the main key as Key_Return and the keypad's as Key_Enter.
bool isEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

} // namespace

// Load_Click reads these texts back as typed input, so the format must stay one that toInt16
// accepts.
QString Settings::jerseyText(std::int16_t jersey)
{
    return jersey < 0 ? QString::number(jersey) : QStringLiteral(" ") + QString::number(jersey);
}

// The roster and the questions are held by reference and must outlive the window. buildControls
// has to come first, since the steps after it use the control pointers that it sets.
Settings::Settings(Roster& roster, std::function<std::string(int)> picName, UserQuestions& questions)
    : roster_(roster), picName_(std::move(picName)), questions_(questions)
{
    setWindowTitle(QStringLiteral("Change Settings"));
    setFont(makeFont(kMsSansSerif, 8.25));
    // The main window makes a fresh dialog at every opening.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(414, 421);
    buildControls();
    setFocusOrder();
    fillJerseyList();
    comboJer->setFocus();
}

void Settings::buildControls()
{
    const QFont normal = makeFont(kMsSansSerif, 9.75);
    const QFont small = makeFont(kMsSansSerif, 8.25);
    const QFont smallBold = makeFont(kMsSansSerif, 8.25, QFont::Bold);
    // The size is taken last, because adjustSize measures the text in the font set by then.
    const auto label = [this](const char* text, int left, int top, const QFont& font) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setTextFormat(Qt::PlainText);
        l->setFont(font);
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    const auto box = [this, &normal](int left, int top, int width) {
        auto* b = new QLineEdit(this);
        b->setFont(normal);
        b->setGeometry(left, top, width, 25);
        return b;
    };
    // The filter is what lets eventFilter catch the access keys that "&" in a caption creates.
    const auto button = [this, &normal](const char* caption, int left, int top, int width) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setFont(normal);
        b->setGeometry(left, top, width, 25);
        b->installEventFilter(this);
        return b;
    };

    Label1 = label("Enter player jersey number:", 32, 24, makeFont(kMsSansSerif, 12));
    comboJer = new QComboBox(this);
    comboJer->setFont(normal);
    comboJer->setGeometry(240, 24, 73, 24);
    comboJer->setEditable(true);
    // Enter looks the number up; it must neither add it to the list nor
    // complete a typed number to a longer one from the list.
    comboJer->setInsertPolicy(QComboBox::NoInsert);
    comboJer->setCompleter(nullptr);
    // An editable combo box takes the focus for its inner line edit, so the filter on the box
    // itself sees Enter first.
    comboJer->installEventFilter(this);
    Load = button("Load", 328, 24, 49);
    lblScale = label("All entries must be between 0 (worst) and 20 (best)", 56, 64, smallBold);
    lblPlName = label("Player Name:", 56, 104, normal);
    txtPlName = box(160, 96, 121);
    lblOneWord = label("(One word only)", 304, 104, small);
    lblPlSpeed = label("Player Speed:", 48, 144, normal);
    txtPlSpeed = box(160, 136, 41);
    lblThrDis = label("Throwing Distance:", 24, 184, normal);
    txtThrDis = box(160, 176, 41);
    lblThrAcc = label("Throwing Accuracy:", 24, 224, normal);
    txtThrAcc = box(160, 216, 41);
    lblRea = label("Reaction Time:", 48, 264, normal);
    txtRea = box(160, 256, 41);
    lblHands = label("Hands:", 96, 304, normal);
    txtHands = box(160, 296, 41);
    playerPic = new QLabel(this);
    playerPic->setGeometry(224, 136, 161, 185);
    playerPic->setScaledContents(true);
    lblWarning = label("WARNING:  After changes are applied, they cannot be cleared!", 24, 344, smallBold);
    cmdCancel = button("&Clear Changes", 16, 376, 121);
    cmdApply = button("&Apply Changes", 144, 376, 121);
    cmdDone = button("&DONE", 336, 376, 57);

    connect(Load, &QPushButton::clicked, this, &Settings::Load_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &Settings::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &Settings::cmdApply_Click);
    connect(cmdDone, &QPushButton::clicked, this, &Settings::cmdDone_Click);
}

void Settings::setFocusOrder()
{
    const std::array<QWidget*, 11> order{comboJer, Load,     txtPlName, txtPlSpeed, txtThrDis, txtThrAcc,
                                         txtRea,   txtHands, cmdCancel, cmdApply,   cmdDone};
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// A number worn by two players is listed twice, but the lookup goes by the text and finds the
// lower index for either entry. Picking an entry loads nothing until Load or Enter.
void Settings::fillJerseyList()
{
    for (int i = 0; i < kPlayers; ++i)
        comboJer->addItem(jerseyText(roster_.getJer(i)));
    // Adding to an editable combo box puts the first entry into its text.
    comboJer->setCurrentIndex(-1);
    comboJer->clearEditText();
}

// If players 3 and 9 both wear 7, typing 7 sets plShown to 3 and fills the boxes from player 3.
// Text that is no valid number returns before whichPl, so the player loaded earlier stays loaded.
void Settings::Load_Click()
{
    const QString text = comboJer->currentText();
    if (text.isEmpty()) {
        inform("Please enter jersey number of player");
        return;
    }
    const std::optional<std::int16_t> jersey = readNumber("Jersey number", text);
    if (!jersey)
        return;
    const std::optional<int> found = whichPl(*jersey);
    // 0 is also a real player index, so plShown means something only while plFound is true. After
    // a failed lookup the boxes keep their old text, but Apply and Clear do nothing.
    plShown = static_cast<std::int16_t>(found.value_or(0));
    if (plFound)
        fillInfo(plShown);
}

std::optional<int> Settings::whichPl(std::int16_t j)
{
    int i = 0;
    // The bound is tested first, so getJer is not asked for index kPlayers.
    while (i < kPlayers && roster_.getJer(i) != j)
        ++i;
    // Settled before the message, because other events can run while it is open.
    plFound = i < kPlayers;
    if (plFound)
        return i;
    inform("No one has that Jersey Number!  Please try again.");
    return std::nullopt;
}

// Overwrites whatever was typed in the boxes, and leaves plFound and plShown alone.
void Settings::fillInfo(int pl)
{
    txtPlName->setText(QString::fromStdString(roster_.getNam(pl)));
    txtPlName->setCursorPosition(0); // a long name shows its start
    txtPlSpeed->setText(QString::number(roster_.getSpe(pl)));
    txtThrDis->setText(QString::number(roster_.getDis(pl)));
    txtThrAcc->setText(QString::number(roster_.getAcc(pl)));
    txtRea->setText(QString::number(roster_.getRea(pl)));
    txtHands->setText(QString::number(roster_.getHan(pl)));
    // A picture that fails to load clears the label, so the previous player's picture does not
    // stay beside the new name.
    QPixmap picture;
    if (picture.load(QString::fromStdString(picName_(pl))))
        playerPic->setPixmap(picture);
    else
        playerPic->clear();
}

void Settings::cmdApply_Click()
{
    if (!plFound)
        return;
    // Every box is checked before anything is stored, so a bad box never
    // leaves the player half edited.
    const std::array<std::pair<const char*, const QLineEdit*>, 5> ratingBoxes{{
        {"Player Speed", txtPlSpeed},
        {"Throwing Distance", txtThrDis},
        {"Throwing Accuracy", txtThrAcc},
        {"Reaction Time", txtRea},
        {"Hands", txtHands},
    }};
    // The first bad box ends the apply, so one click gives at most one message. The numbers read
    // here serve only as a test; the setters get the text itself.
    for (const auto& [name, box] : ratingBoxes)
        if (!readNumber(name, box->text()))
            return;
    roster_.setNam(plShown, txtPlName->text().toStdString());
    roster_.setSpe(plShown, txtPlSpeed->text().toStdString());
    roster_.setDis(plShown, txtThrDis->text().toStdString());
    roster_.setAcc(plShown, txtThrAcc->text().toStdString());
    roster_.setRea(plShown, txtRea->text().toStdString());
    roster_.setHan(plShown, txtHands->text().toStdString());
    // Read back so that the boxes show what the roster now holds.
    fillInfo(plShown);
}

// Goes back to the roster's values, so it drops only edits made since the last load or apply.
void Settings::cmdCancel_Click()
{
    if (plFound)
        fillInfo(plShown);
}

void Settings::cmdDone_Click() { close(); }

// An empty result means that the user has already been told, so callers just return. 40000 in
// Hands gives: Hands: "40000" is outside -32768 to 32767.
std::optional<std::int16_t> Settings::readNumber(const std::string& boxName, const QString& text)
{
    const std::string typed = text.toStdString();
    const Conversion number = toInt16(typed);
    if (number.error == Conversion::None)
        return number.value;
    inform(boxName + ": \"" + typed + "\" is " +
           (number.error == Conversion::OutOfRange ? "outside -32768 to 32767." : "not a number."));
    return std::nullopt;
}

void Settings::inform(const std::string& text)
{
    // A count and not a flag, since a second message may open under the first; only the last one
    // answered closes the window. WA_DeleteOnClose deletes through the event loop, so the calling
    // handler can still use its members after close().
    ++openMessages_;
    questions_.inform(text);
    if (--openMessages_ == 0 && closeAfterMessages_)
        close();
}

void Settings::closeEvent(QCloseEvent* event)
{
    // Events go on under a message. Closing then would delete this window under
    // the message and under the handler that waits for it, so it closes once
    // the message is answered.
    closeAfterMessages_ = openMessages_ > 0;
    // A refused close leaves the flag set for inform, which calls close() again; by then the count
    // is 0, so the flag is reset and the close accepted.
    event->setAccepted(!closeAfterMessages_);
}

// Escape takes the same way out as DONE. Outside a QDialog a push button is not auto-default, so
// Enter on a focused button is made a click here.
void Settings::keyPressEvent(QKeyEvent* event)
{
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    if (event->key() == Qt::Key_Escape)
        cmdDone->click();
    else if (isEnter(*event) && focusedButton != nullptr)
        focusedButton->click();
    else
        QWidget::keyPressEvent(event);
}

bool Settings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == comboJer && event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event))) {
        // Returning true keeps Enter from the combo box's own handling.
        Load_Click();
        return true;
    }
    // Qt would click 100 ms after the access key, and later input could overtake it.
    if (auto* button = qobject_cast<QPushButton*>(watched); button != nullptr && event->type() == QEvent::Shortcut) {
        button->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ultimate
