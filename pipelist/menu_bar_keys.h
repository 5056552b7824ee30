#pragma once

class QMainWindow;

// F10, and Alt pressed and let go on its own, open the window's first menu whatever the keyboard
// layout; the menus' own letters (Alt+Ф) stay as they are.
void LetKeysOpenMenuBar(QMainWindow& window);
