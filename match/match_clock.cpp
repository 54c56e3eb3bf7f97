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
    if (outOfBounds != 0)
        return;
    ++gameMinutes;
    updateScoreboard();
    if (gameMinutes < 120)
        return;
    gameTimer.setEnabled(false);
    discTimer.setInterval(0);
    playerTimer.setInterval(0);
    Announcer.visible = false;
    if (platform_.questions.askYesNo("GAME OVER", "Start New Game?"))
        newGame();
    else
        gameTimer.setEnabled(false);
}

void Match::stallTimer_Timer()
{
    // Every count from 10 up means the same; stop at the top rather than wrap.
    if (stallCount < std::numeric_limits<std::int16_t>::max())
        ++stallCount;
}

} // namespace ultimate
