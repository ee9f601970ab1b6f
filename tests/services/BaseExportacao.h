#pragma once

#include "PropostaEmEdicao.h"

#include "core/FieldCipher.h"
#include "services/ExportaProposta.h"
#include "services/ProgressoExportacao.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

// A ScriptedPrompter that also keeps what the save dialog was offered.
class PrompterExportacao : public ScriptedPrompter {
public:
    QString chooseSaveFile(const QString& titulo, const QString& filtro, const QString& sugerido) override {
        filtro_ = filtro;
        sugerido_ = sugerido;
        return ScriptedPrompter::chooseSaveFile(titulo, filtro, sugerido);
    }
    QString filtro_;
    QString sugerido_;
};

// Every call of the progress window: "mostra", "bloco N" at the start of an item block, "fecha".
class ProgressoGravado : public ProgressoExportacao {
public:
    void mostra() override { eventos << "mostra"; }
    void posicao(int feitos, int total) override {
        if (feitos == 0)
            eventos << QStringLiteral("bloco %1").arg(total);
        if (aoAvancar)
            aoAvancar(feitos);
    }
    void fecha() override { eventos << "fecha"; }

    QStringList eventos;
    // A test may throw from it to break the writing of the file.
    std::function<void(int)> aoAvancar;
};

// A small proposal (PropostaEmEdicao) exported with a fixed cipher seed into a temporary folder.
class BaseExportacao : public PropostaEmEdicao {
protected:
    void TearDown() override { EXPECT_TRUE(prompter.allAnswersUsed()); }

    // Exports through the save dialog, which answers `arquivo` (empty: Cancel).
    ResultadoExportacao exporta(const QString& arquivo) {
        prompter.answerFile(arquivo);
        return ExportaProposta(banco.db(), banco.pasta(), cifra, prompter, progresso).executa(kChave);
    }
    // Exports to `destino` without the dialog, as the command line does.
    ResultadoExportacao exportaPara(const QString& destino) {
        return ExportaProposta(banco.db(), banco.pasta(), cifra, prompter, progresso)
            .executa(kChave, destino);
    }

    QString caminho(const QString& nome) const { return saida.filePath(nome); }
    QStringList arquivosDaSaida() const { return QDir(saida.path()).entryList(QDir::Files | QDir::Hidden); }
    static QByteArray conteudo(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Rows of a query, "a|b|c" each, NULL for no value.
    static QStringList linhas(const QString& consulta) {
        QStringList out;
        QSqlQuery q(BancoOfertix());
        EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString();
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            out << campos.join('|');
        }
        return out;
    }

    // The brand of item `seq`.
    static void marca(int seq, const QString& marca) {
        QSqlQuery q(BancoOfertix());
        q.prepare("UPDATE LIC_PRODUTO SET MARCA = :MARCA WHERE SEQ = :SEQ");
        q.bindValue(":MARCA", marca);
        q.bindValue(":SEQ", seq);
        ASSERT_TRUE(q.exec());
    }

    PrompterExportacao prompter;
    ProgressoGravado progresso;
    const FieldCipher cifra{kChaveCifraPadrao, [] { return 90; }};
    QTemporaryDir saida;
};
