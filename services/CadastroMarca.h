#pragma once

#include <QSqlDatabase>
#include <QStringList>

class Prompter;

// The brand catalogue (COMMARCA): brands are only inserted and deleted, always in upper case.
class CadastroMarca {
public:
    explicit CadastroMarca(QSqlDatabase db);

    // Inserts the brand in upper case. Refuses an empty or an already registered brand with a
    // warning box and returns false.
    bool inclui(const QString& descricao, Prompter& prompter);

    // Asks "Deseja realmente excluir?"; on Yes deletes the brand unless a proposal's brand rows use
    // it. Returns whether the brand was deleted.
    bool exclui(const QString& descricao, Prompter& prompter);

    QStringList lista() const;

private:
    QSqlDatabase db_;
};
