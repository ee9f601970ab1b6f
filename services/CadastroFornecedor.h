#pragma once

#include "data/Fornecedor.h"
#include "services/Recusa.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

class Prompter;

// Where the screen puts the focus after a refused save.
enum class CampoFornecedor { Nenhum, Documento, TimbreSuperior, Natureza, Nome, Cep, Fone, Email };

// A refused save; the record stays in edit.
using RecusaFornecedor = Recusa<CampoFornecedor>;

// The supplier register's rules, shared by the screen and the command line.
class CadastroFornecedor {
public:
    explicit CadastroFornecedor(QSqlDatabase db);

    // The most the two letterhead margins may take together, in millimetres: what is left of an
    // A4 page must still hold the proposal's page header and footer, which would otherwise be
    // printed over each other.
    static constexpr int kTimbresMaximo = 150;

    // A new supplier: legal person, margins 0, no signature.
    static Fornecedor novo() { return Fornecedor{}; }

    // True when the document's check digits are right for the natureza (CNPJ unless it is a
    // natural person). An empty document is not judged here.
    static bool documentoValido(const Fornecedor& f);

    // The save checks in their order; nullopt when the supplier may be saved. Besides the rules of
    // the register, the letterhead margins may not together pass kTimbresMaximo, a CEP or
    // telephone must have the whole shape of its mask and an e-mail must look like one: the
    // screen's masks let a half-typed value through.
    // `documentoAntigo` is the stored document of the supplier being edited, nullopt when inserting.
    std::optional<RecusaFornecedor> verificaGravacao(const Fornecedor& f,
                                                     const std::optional<QString>& documentoAntigo) const;

    // Runs the checks and writes the supplier; the refusal when it was not saved.
    std::optional<RecusaFornecedor> grava(const Fornecedor& f, const std::optional<QString>& documentoAntigo);

    // Asks whether the supplier and its proposals are to be removed; on Yes removes them all in one
    // transaction, on No stops silently (OperacaoAbortada). Nothing refuses it: the result has the
    // shape of every register operation.
    std::optional<RecusaFornecedor> exclui(const QString& documento, Prompter& prompter);

    QList<Fornecedor> lista() const;
    // Every supplier's name, in the order the table keeps them (the import's supplier list).
    QStringList nomes() const;
    // The registered name `texto` stands for: itself when a supplier has exactly that name, else
    // the one name equal to it ignoring case, accents and the blanks around it (a name typed in
    // another case). `texto` unchanged when no name or several names match, so that the import
    // refuses it as it refuses any unknown name.
    QString nomeIndicado(const QString& texto) const;
    std::optional<Fornecedor> busca(const QString& documento) const;

private:
    QSqlDatabase db_;
};
