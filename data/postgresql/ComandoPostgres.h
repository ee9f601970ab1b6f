#pragma once

#include "data/MotorComando.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

// The libpq connection under a Qt QPSQL connection.
pg_conn* HandlePostgres(const QSqlDatabase& db);

// A statement prepared on the server through libpq. The statement text is the program's own
// (":NAME" parameters, the same text as on SQLite); the parameters become $1, $2... in order of
// first appearance. A text is prepared once per connection and kept for its life: PostgreSQL
// plans it once, however many objects run it. Values travel as text, each parameter's type being
// the one the server infers from where it stands. Every failure raises Erro with the server's
// message in Portuguese.
class ComandoPostgres : public MotorComando {
public:
    ComandoPostgres(const QSqlDatabase& db, const QString& sql);
    ~ComandoPostgres() override;
    ComandoPostgres(const ComandoPostgres&) = delete;
    ComandoPostgres& operator=(const ComandoPostgres&) = delete;

    void ligaColuna(int indice, const MotorComando& origem, int coluna) override;
    int parametro(const char* nome) const override;
    void ligaInteiro(int indice, qint64 valor) override;
    void ligaReal(int indice, double valor) override;
    void ligaTexto(int indice, const QString& valor) override;
    void ligaNulo(int indice) override;
    void ligaValor(int indice, const QVariant& valor) override;
    bool proximo() override;
    void executa() override;
    // Rows go in libpq's pipeline, answered a batch at a time: a round trip per batch, not per row.
    void executaEmLote() override;
    void concluiLote() override;
    void reinicia() override;
    bool nulo(int coluna) const override;
    bool vazio(int coluna) const override;
    double real(int coluna) const override;
    qint64 inteiro(int coluna) const override;
    QString texto(int coluna) const override;
    QVariant valor(int coluna) const override;
    void acrescentaLinha(QCryptographicHash& hash) const override;

private:
    void liga(int indice, std::optional<QByteArray> valor);
    void roda();
    std::vector<const char*> valoresLigados() const;
    void sincroniza();
    const char* bruto(int coluna) const;

    pg_conn* conexao_ = nullptr;
    QByteArray nome_;
    QStringList parametros_;
    std::vector<std::optional<QByteArray>> valores_;
    pg_result* resultado_ = nullptr;
    int linha_ = -1;
    int linhas_ = 0;
    bool emLote_ = false;
    int pendentes_ = 0;
};

// How many rows the last INSERT, UPDATE or DELETE run through ComandoPostgres on `conexao` changed.
int LinhasAlteradasPostgres(pg_conn* conexao);
