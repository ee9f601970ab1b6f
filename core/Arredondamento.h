#pragma once

// Rounds `valor` to `decimais` decimals the way every computed amount of the program is rounded:
// in extended precision, going up when the scaled remainder's fraction is 0.49 or more.
double ArredondaDecimais(int decimais, double valor);
