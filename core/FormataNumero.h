#pragma once

#include <QString>

// `valor` printed with a number pattern such as "###,###,##0.0000", "0.00%" or
// "R$ #,###,###,##0.0000", the Brazilian way ("." groups thousands, "," marks decimals) whatever
// the system's locale.
//
// In the pattern "0" is a digit always shown, "#" a digit shown only when significant, a ","
// among the integer places asks for thousands grouping and "." is the place of the decimal mark.
// Text before and after the digit places ("R$ ", "%") is copied as it stands: "%" does not scale,
// percentages are kept from 0 to 100. The value is rounded to the pattern's decimal places with
// halves away from zero. A minus sign goes in front of everything, and only when a non-zero digit
// is printed. Non-finite values print as zero.
QString FormataNumero(double valor, const QString& padrao);
