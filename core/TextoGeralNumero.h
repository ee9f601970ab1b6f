#pragma once

#include <QString>

// The general text of a number, as the interchange files carry it: at most 15 significant
// digits, no trailing zeros, no thousands separator, "," as the decimal mark ("12,5", "12",
// "-0,25"); zero is "0".
//
// Numbers with more than 15 integer digits or below 0.00001 in magnitude use exponent notation
// the way the general float format of the entities' Windows systems writes it: mantissa with ","
// and "E" followed by the exponent with a "-" only when negative and no leading zeros
// ("1,5E-6", "1,23456789012346E20"). Their readers, and ours, take that form back.
QString TextoGeralNumero(double valor);
