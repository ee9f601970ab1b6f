#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

// The options of one command: "--opcao valor" pairs, bare "--flag"s and positional arguments.
// Anything else is bad usage (UsoInvalido).
class OpcoesCli {
public:
    OpcoesCli(const QStringList& args, const QStringList& comValor, const QStringList& flags);

    std::optional<QString> valor(const QString& opcao) const;
    bool tem(const QString& flag) const { return flags_.contains(flag); }
    const QStringList& posicionais() const { return posicionais_; }
    // True when any of `opcoes` was given.
    bool algum(const QStringList& opcoes) const;

private:
    QHash<QString, QString> valores_;
    QSet<QString> flags_;
    QStringList posicionais_;
};
