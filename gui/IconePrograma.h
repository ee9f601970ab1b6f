#pragma once

#include <QIcon>

// The program's icon (the same drawing as the desktop icon ofertix.svg).
QIcon IconePrograma();
