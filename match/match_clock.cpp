// The game clock and the stall count.
#include "match.h"

#include <limits>

namespace ultimate {

void Match::gameTimer_Timer()
{
    if (announcerTicks <= 0)
        Announcer.visible = false;
    else
        --announcerTicks;
    if (outOfBounds != kInBounds)
        return;
    ++gameMinutes;
    updateScoreboard();
    if (gameMinutes >= kGameLengthMinutes)
        endGame();
}

void Match::endGame()
{
    // Timers go on firing under the question, so play stops first.
    gameTimer.setEnabled(false);
    discTimer.setInterval(kSilent);
    playerTimer.setInterval(kSilent);
    Announcer.visible = false;
    if (platform_.questions.askYesNo("GAME OVER", "Start New Game?"))
        newGame();
    else
        gameTimer.setEnabled(false);
}

void Match::stallTimer_Timer()
{
    // A match left standing counts on for hours; stop at the top rather than wrap.
    if (stallCount < std::numeric_limits<std::int16_t>::max())
        ++stallCount;
}

} // namespace ultimate
