#pragma once

#include <QWidget>

class QProgressBar;

// The progress window of the long operations (export, readjustment): its user sets the bar's
// maximum to the number of steps and raises the position by one per step.
class TfrmProgressBar : public QWidget {
    Q_OBJECT
public:
    // Centred on `principal`, the main window.
    explicit TfrmProgressBar(QWidget* principal);

    QProgressBar* barra() const { return ProgressBar1_; }

private:
    QProgressBar* ProgressBar1_;
};
