#pragma once

class QLineEdit;

// A masked box that the user clicks into while nothing is typed in it puts the cursor on its first
// place, so that what is typed next fills the mask from its start instead of from where the click
// landed among the blanks.
void MascaraNoInicio(QLineEdit* caixa);
