/*
 * Checks and applies brand inserts and deletions against the catalogue in db_. Rule breaks come
 * back as a refusal that names the field to focus, not as exceptions. inclui upper-cases the text
 * before every test, so the length and duplicate checks see the form that is stored. exclui asks
 * first, then checks whether the brand is in use before deleting it.
 */
#include "services/CadastroMarca.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/Esquema.h"
#include "data/marcas/CatalogoMarcas.h"

CadastroMarca::CadastroMarca(QSqlDatabase db) : db_(std::move(db)) {}

std::optional<RecusaMarca> CadastroMarca::inclui(const QString& descricao) {
    const QString marca = descricao.toUpper();
    // Only a blank value counts as empty: "   " trims to nothing and is refused. A non-blank value
    // keeps its surrounding spaces, and they count toward the length below.
    if (marca.trimmed().isEmpty())
        return RecusaMarca{true, QStringLiteral("Informe a descrição da marca."), CampoMarca::Descricao};
    if (marca.size() > largura())
        return RecusaMarca{true, QStringLiteral("A marca aceita no máximo %1 caracteres.").arg(largura()),
                           CampoMarca::Descricao};
    // A false from the catalogue's acrescenta is taken as "already registered".
    if (!CatalogoMarcas(db_).acrescenta(marca))
        return RecusaMarca{true, QStringLiteral("Esta marca já está cadastrada."), CampoMarca::Descricao};
    return std::nullopt;
}

std::optional<RecusaMarca> CadastroMarca::exclui(const QString& descricao, Prompter& prompter) {
    if (!prompter.askYesNo(Pergunta::ExcluirMarca, "Deseja realmente excluir?"))
        throw OperacaoAbortada();
    // Every brand is entered in upper case, so its upper-case form finds every brand row using it.
    if (MarcaEmUso(db_, descricao.toUpper()))
        return RecusaMarca{false, QStringLiteral("Esta marca está sendo usada em uma proposta."),
                           CampoMarca::Nenhum};
    ExcluiMarca(db_, descricao);
    return std::nullopt;
}

QStringList CadastroMarca::lista() const {
    return ListaMarcas(db_);
}

int CadastroMarca::largura() {
    return Esquema::largura(QStringLiteral("COMMARCA"), "MAR_A_DES");
}
