#pragma once

#include <QString>
#include <stdexcept>

// A refusal or failure that the user is told about: the text is the Portuguese message shown.
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The silent stop: the user was already told why, so outer handlers show nothing.
class OperacaoAbortada : public Erro {
public:
    OperacaoAbortada() : Erro(QStringLiteral("Operação abortada")) {}
};

// Raises the refusal `mensagem`; the general error box shows it.
[[noreturn]] inline void GeraErro(const QString& mensagem) {
    throw Erro(mensagem);
}

// The text the general error box shows for a message: a full stop is added when the last
// character sorts after "." (letters, digits, "?"), so "!", ")" and "." endings stay as they are.
QString TextoCaixaErro(const QString& mensagem);
