#pragma once

// The progress window of an export, kept apart from any widget: the screen shows its progress
// window through it, the command line prints a line or nothing. Every call has a default that
// does nothing.
class ProgressoExportacao {
public:
    virtual ~ProgressoExportacao() = default;

    // The file is about to be made: the window appears (created when it does not exist).
    virtual void mostra() {}
    // Told at the start of every item block (feitos 0, the block's item count as total) and after
    // each of its items.
    virtual void posicao(int feitos, int total) {
        (void)feitos;
        (void)total;
    }
    // The file is finished or the export failed: the window goes away.
    virtual void fecha() {}
};
