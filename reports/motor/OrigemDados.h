#pragma once

// Where a report level takes its rows from. The engine only moves through the rows; the values are
// read by the elements' own callbacks (see Elemento::campo), so the engine knows nothing of what a
// row holds.
//
// The main level is restarted once per generation; a sub-detail level is restarted once for every
// row of its master, which it may read to choose its own rows (the items of the current lot).
class OrigemDados {
public:
    virtual ~OrigemDados() = default;
    // Goes back to before the first row.
    virtual void reinicia() = 0;
    // Moves to the next row: false when there is none (the position is then undefined).
    virtual bool proximo() = 0;
};
