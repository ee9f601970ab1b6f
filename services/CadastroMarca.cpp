#include "services/CadastroMarca.h"

#include "core/Erro.h"
#include "core/Prompter.h"
#include "data/ErroSql.h"
#include "data/Esquema.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

QSqlQuery executa(QSqlDatabase db, const QString& sql, const QString& marca) {
    QSqlQuery q(db);
    q.prepare(sql);
    q.bindValue(":MARCA", marca);
    ExecutaOuFalha(q);
    return q;
}

} // namespace

CadastroMarca::CadastroMarca(QSqlDatabase db) : db_(std::move(db)) {}

std::optional<RecusaMarca> CadastroMarca::inclui(const QString& descricao) {
    const QString marca = descricao.toUpper();
    if (marca.trimmed().isEmpty())
        return RecusaMarca{true, QStringLiteral("Informe a descrição da marca."), CampoMarca::Descricao};
    if (marca.size() > largura())
        return RecusaMarca{true, QStringLiteral("A marca aceita no máximo %1 caracteres.").arg(largura()),
                           CampoMarca::Descricao};
    if (executa(db_, "SELECT UPPER(MAR_A_DES) FROM COMMARCA WHERE MAR_A_DES = :MARCA", marca).next())
        return RecusaMarca{true, QStringLiteral("Esta marca já está cadastrada."), CampoMarca::Descricao};
    executa(db_, "INSERT INTO COMMARCA (MAR_A_DES) VALUES (:MARCA)", marca);
    return std::nullopt;
}

std::optional<RecusaMarca> CadastroMarca::exclui(const QString& descricao, Prompter& prompter) {
    if (!prompter.askYesNo(Pergunta::ExcluirMarca, "Deseja realmente excluir?"))
        throw OperacaoAbortada();
    const QString marca = descricao.toUpper();
    if (executa(db_, "SELECT MARCA FROM PRODUTO_MARCA WHERE MARCA = :MARCA", marca).next())
        return RecusaMarca{false, QStringLiteral("Esta marca está sendo usada em uma proposta."),
                           CampoMarca::Nenhum};
    executa(db_, "DELETE FROM COMMARCA WHERE MAR_A_DES = :MARCA", descricao);
    return std::nullopt;
}

QStringList CadastroMarca::lista() const {
    QStringList marcas;
    QSqlQuery q(db_);
    q.prepare("SELECT MAR_A_DES FROM COMMARCA ORDER BY MAR_A_DES");
    ExecutaOuFalha(q);
    while (q.next())
        marcas << q.value(0).toString();
    return marcas;
}

int CadastroMarca::largura() {
    return Esquema::largura(QStringLiteral("COMMARCA"), "MAR_A_DES");
}
