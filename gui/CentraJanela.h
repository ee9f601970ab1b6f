#pragma once

class QWidget;

// Places the top-level window `janela` at the centre of `sobre` (or of the screen without it).
void CentraJanela(QWidget* janela, const QWidget* sobre);
