#include "services/CadastroMarca.h"

#include "core/Erro.h"
#include "core/Prompter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QSqlQuery executa(QSqlDatabase db, const QString& sql, const QString& marca) {
    QSqlQuery q(db);
    q.prepare(sql);
    q.bindValue(":MARCA", marca);
    if (!q.exec())
        throw Erro(q.lastError().text());
    return q;
}

} // namespace

CadastroMarca::CadastroMarca(QSqlDatabase db) : db_(std::move(db)) {}

bool CadastroMarca::inclui(const QString& descricao, Prompter& prompter) {
    const QString marca = descricao.toUpper();
    if (marca.trimmed().isEmpty()) {
        prompter.warning("Informe a descrição da marca.");
        return false;
    }
    if (executa(db_, "SELECT UPPER(MAR_A_DES) FROM COMMARCA WHERE MAR_A_DES = :MARCA", marca).next()) {
        prompter.warning("Esta marca já está cadastrada.");
        return false;
    }
    executa(db_, "INSERT INTO COMMARCA (MAR_A_DES) VALUES (:MARCA)", marca);
    return true;
}

bool CadastroMarca::exclui(const QString& descricao, Prompter& prompter) {
    if (!prompter.askYesNo(Pergunta::ExcluirMarca, "Deseja realmente excluir?"))
        return false;
    const QString marca = descricao.toUpper();
    if (executa(db_, "SELECT MARCA FROM PRODUTO_MARCA WHERE MARCA = :MARCA", marca).next()) {
        prompter.error("Esta marca está sendo usada em uma proposta.");
        return false;
    }
    executa(db_, "DELETE FROM COMMARCA WHERE MAR_A_DES = :MARCA", descricao);
    return true;
}

QStringList CadastroMarca::lista() const {
    QStringList marcas;
    QSqlQuery q(db_);
    if (!q.exec("SELECT MAR_A_DES FROM COMMARCA ORDER BY MAR_A_DES"))
        throw Erro(q.lastError().text());
    while (q.next())
        marcas << q.value(0).toString();
    return marcas;
}
