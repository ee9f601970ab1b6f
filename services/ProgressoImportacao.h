#pragma once

#include <QString>
#include <functional>

// The step label and the progress bar of an import, kept apart from any widget so the window
// and the command line show the same steps. The observer hears every change.
class ProgressoImportacao {
public:
    using Observador = std::function<void(const QString& acao, int posicao, int maximo)>;

    explicit ProgressoImportacao(Observador observador = {});

    // A new step: the label shows `texto`, the bar restarts at 0 with `total` as its range.
    void mostraPasso(const QString& texto, int total);
    // One unit of work done; the bar never passes its range.
    void avanca();
    void zeraBarra();
    // Idle again: empty label, empty bar.
    void limpa();

    const QString& acao() const { return acao_; }
    int posicao() const { return posicao_; }
    int maximo() const { return maximo_; }

private:
    void avisa();

    Observador observador_;
    QString acao_;
    int posicao_ = 0;
    int maximo_ = 0;
};
