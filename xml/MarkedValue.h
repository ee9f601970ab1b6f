#pragma once

#include <string>
#include <string_view>

// Values pass through a marked form: setting one turns "<", ">" and "&" into "#menor#",
// "#maior#" and "#ecom#"; reading it turns those marks back, also where the text held them
// literally. These two functions give what reading a value set to `raw` returns.

// False when reading gives `raw` back unchanged, which is the case for any text without
// "<", ">", "&" or "#".
bool ValueNeedsMarking(std::string_view raw);
// The text reading a value set to `raw` returns.
std::string MarkedRoundTrip(std::string_view raw);
