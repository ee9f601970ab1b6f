#pragma once

// Rounds `valor` to `decimais` decimals the way every computed amount of the program is rounded:
// in extended precision, going up when the scaled remainder's fraction is 0.49 or more.
double ArredondaDecimais(int decimais, double valor);

// The same rule on a value that is already in extended precision (a product of two currency
// amounts), so that it is not first brought down to a double.
long double ArredondaDecimaisEstendido(int decimais, long double valor);
