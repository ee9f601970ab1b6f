#pragma once

#include <QList>
#include <QPixmap>

// The pictures of the navigator bars. For a navigator of n buttons the list holds the disabled
// image of button i at position i and its enabled image at position i + n.

// navMain: first, prior, next, last, insert, delete, save, cancel, search, filter.
QList<QPixmap> FuncoesIcons();
// navBook: save bookmark, go to bookmark.
QList<QPixmap> ImagensMarcador();
// The close button's picture.
QPixmap ImagemFechar();
