#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

// The figures the screen benchmarks print: the median of repeated timings, in milliseconds.

inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}
