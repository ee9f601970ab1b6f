#include "BaseImportacao.h"

#include "core/Erro.h"
#include "core/FieldCipher.h"
#include "data/ConexaoBanco.h"
#include "services/ImportaProcesso.h"
#include "services/ProgressoImportacao.h"
#include "services/RestauraProposta.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

void BaseImportacao::SetUp() {
    ASSERT_TRUE(pasta_.isValid());
    AbreConexao(pasta_.path());
    executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('" + kDocA + "', '" +
            kNomeA + "', 2, 'ME')");
    executa("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('" + kDocB + "', '" +
            kNomeB + "', 2, 'EPP')");
}

void BaseImportacao::TearDown() {
    BancoOfertix().close();
    EXPECT_TRUE(prompter_.allAnswersUsed());
}

QString BaseImportacao::processo(const QString& nome) {
    return QStringLiteral(OFERTIX_TEST_DATA "/processos/") + nome;
}

QString BaseImportacao::arquivoBanco() const {
    return ArquivoBanco(pasta_.path());
}

QString BaseImportacao::roda(const std::function<void(ProgressoImportacao&)>& acao) {
    passos_.clear();
    ProgressoImportacao progresso([this](const QString& texto, int posicao, int maximo) {
        if (passos_.isEmpty() ? !texto.isEmpty() : passos_.back() != texto)
            passos_ << texto;
        ultimaPosicao_ = posicao;
        ultimoMaximo_ = maximo;
        if (aoMudar_)
            aoMudar_(texto);
    });
    try {
        acao(progresso);
    } catch (const Erro& e) {
        return e.mensagem();
    }
    return {};
}

QString BaseImportacao::importa(const QString& arquivo, const QString& fornecedor) {
    return roda([&](ProgressoImportacao& p) {
        ImportaProcesso(BancoOfertix(), prompter_, p).executa(arquivo, fornecedor);
    });
}

QString BaseImportacao::restaura(const QString& arquivo) {
    return roda([&](ProgressoImportacao& p) {
        RestauraProposta(BancoOfertix(), FieldCipher(kChaveCifraPadrao), prompter_, p).executa(arquivo);
    });
}

QStringList BaseImportacao::linhas(const QString& sql) {
    QStringList out;
    QSqlQuery q(BancoOfertix());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
        QStringList campos;
        for (int i = 0; i < q.record().count(); ++i)
            campos << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        out << campos.join('|');
    }
    return out;
}

void BaseImportacao::executa(const QString& sql) {
    linhas(sql);
}
