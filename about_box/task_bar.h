#pragma once

class QWidget;

namespace ultimate {

// Asks the window manager to give a window no task bar entry. Call it just
// before every showing: the window manager forgets it when the window is hidden.
void skipTaskBar(const QWidget& window);

} // namespace ultimate
