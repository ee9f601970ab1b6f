#pragma once

#include <QString>

// The moment a price is saved, as DATA_PRECO keeps it: local date and time to the second as ISO
// text ("2024-03-05T14:30:00"), which sorts as it reads, like the date-only texts older prices were
// given.
QString DataPrecoAgora();
