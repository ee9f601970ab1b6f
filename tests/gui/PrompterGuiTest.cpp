/*
 * Opens each of the program's real question boxes, presses a key on it and checks which button
 * that key chose. For every question the box is also checked for its title, text, icon, default
 * button and focused button. Return must give the answer each question declares, and Escape must
 * give No or Cancel.
 */
#include "CaixasReais.h"

#include "core/Versao.h"
#include "gui/PrompterGui.h"
#include "services/ImportaReadequacao.h"
#include "services/LotesParciais.h"
#include "services/TextosImportacao.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

enum class Forma { SimNao, SimNaoCancelar, OkCancelar };

// The answer a box gave, as its button's caption.
QString pergunta(Forma forma, Pergunta qual, const QString& texto) {
    PrompterGui caixas;
    switch (forma) {
    case Forma::SimNao:
        return caixas.askYesNo(qual, texto) ? "&Sim" : "&Não";
    case Forma::SimNaoCancelar:
        switch (caixas.askYesNoCancel(qual, texto)) {
        case Prompter::Resposta::Sim:
            return "&Sim";
        case Prompter::Resposta::Nao:
            return "&Não";
        case Prompter::Resposta::Cancelar:
            return "Cancelar";
        }
        // A value outside the enumeration leaves the switch and returns an empty string, which
        // fails the comparison.
        break;
    case Forma::OkCancelar:
        return caixas.askOkCancel(qual, texto) ? "OK" : "Cancelar";
    }
    return {};
}

} // namespace

// Enter gives the answer the question declares: the one that changes nothing where a Yes deletes
// or sends out what the user may not have meant, the first button elsewhere. Escape always gives
// the last button.
TEST(PrompterGuiTeste, EnterGivesTheAnswerEachQuestionDeclares) {
    const QString kAtencao = QString::fromUtf8("Atenção");
    struct Caso {
        Pergunta pergunta;
        Forma forma;
        QString texto;
        QString titulo;
        QMessageBox::Icon icone;
        QString enter;
    } casos[] = {
        {Pergunta::ExportarLotesParciais, Forma::SimNao, PerguntaLotesParciais({2, 7}), kAtencao,
         QMessageBox::Information, "&Não"},
        {Pergunta::SubstituirReadequacao, Forma::OkCancelar, ImportaReadequacao::kPerguntaSubstituir,
         kTituloPrograma, QMessageBox::Question, "Cancelar"},
        {Pergunta::SubstituirProposta, Forma::OkCancelar, TextosImportacao::kSubstituir, kTituloPrograma,
         QMessageBox::Question, "Cancelar"},
        {Pergunta::ExcluirFornecedor, Forma::SimNao, "Excluir?", kTituloPrograma, QMessageBox::Question,
         "&Não"},
        {Pergunta::ExcluirMarca, Forma::SimNao, "Excluir?", kTituloPrograma, QMessageBox::Question, "&Não"},
        {Pergunta::ExcluirRegistro, Forma::SimNao, "Excluir?", kTituloPrograma, QMessageBox::Question,
         "&Não"},
        {Pergunta::ImportarMarcas, Forma::SimNao, "Deseja importar as marcas do processo?", kTituloPrograma,
         QMessageBox::Question, "&Sim"},
        {Pergunta::GravarAlteracoes, Forma::SimNaoCancelar, QString::fromUtf8("Deseja gravar as alterações?"),
         kTituloPrograma, QMessageBox::Question, "&Sim"},
    };
    for (const Caso& c : casos) {
        // The first 30 characters of the text name the case in failure messages.
        const std::string nome = c.texto.left(30).toStdString();
        TeclasNasCaixas enter({Qt::Key_Return});
        EXPECT_EQ(pergunta(c.forma, c.pergunta, c.texto), c.enter) << nome;
        // Exactly one box must appear, so the key was used on the question under test and not on
        // another box.
        ASSERT_EQ(enter.vistas.size(), 1) << nome;
        const CaixaVista& vista = enter.vistas.front();
        EXPECT_EQ(vista.titulo, c.titulo) << nome;
        EXPECT_EQ(vista.texto, c.texto) << nome;
        EXPECT_EQ(vista.icone, c.icone) << nome;
        EXPECT_EQ(vista.padrao, c.enter) << nome;
        EXPECT_EQ(vista.foco, c.enter) << nome;

        TeclasNasCaixas escape({Qt::Key_Escape});
        // Escape gives "&Não" on Yes/No boxes and "Cancelar" on the other two kinds, whatever the
        // default button is.
        EXPECT_EQ(pergunta(c.forma, c.pergunta, c.texto), c.forma == Forma::SimNao ? "&Não" : "Cancelar")
            << nome;
        EXPECT_TRUE(escape.todasUsadas()) << nome;
    }
}
