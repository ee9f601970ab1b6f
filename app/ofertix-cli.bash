# bash completion for ofertix-cli. The commands, actions, options and option values are read from
# the program's own help (ofertix-cli --help, ofertix-cli COMANDO --help), so they never go stale.

_ofertix_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local prog=${COMP_WORDS[0]}
    local i cmd= cmdidx=0 dados=()
    COMPREPLY=()

    if [[ $prev == --data-dir ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
        return
    fi
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --data-dir)
            dados=(--data-dir "${COMP_WORDS[i + 1]}")
            ((i++))
            ;;
        -*) ;;
        *)
            cmd=${COMP_WORDS[i]}
            cmdidx=$i
            break
            ;;
        esac
    done

    if [[ -z $cmd ]]; then
        local geral
        geral=$("$prog" --help 2>/dev/null)
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$(_ofertix_cli_opcoes "$geral")" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(_ofertix_cli_secao "$geral" Comandos)" -- "$cur"))
        fi
        return
    fi
    if [[ $cmd == ajuda ]]; then
        ((COMP_CWORD == cmdidx + 1)) &&
            COMPREPLY=($(compgen -W "$(_ofertix_cli_secao "$("$prog" --help 2>/dev/null)" Comandos)" -- "$cur"))
        return
    fi

    local ajuda
    ajuda=$("$prog" "$cmd" --help 2>/dev/null) || return

    # The options that name a proposal: the values of the proposals stored.
    case $prev in
    --ano | --processo | --municipio | --entidade | --documento)
        if [[ $ajuda == *"  $prev "* ]]; then
            local v
            while IFS= read -r v; do
                [[ $v == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$v")")
            done < <(_ofertix_cli_valores_proposta "$prev" "$prog" "${dados[@]}")
            return
        fi
        ;;
    esac

    # The value of an option: its alternatives when the help lists them (fisica|juridica).
    local valor
    valor=$(printf '%s\n' "$ajuda" | sed -n "s/^  \(-[a-zA-Z], \)\{0,1\}$prev \([^ ][^ ]*\) .*/\2/p")
    if [[ -n $valor ]]; then
        [[ $valor == *"|"* && $valor != *"/"* ]] && COMPREPLY=($(compgen -W "${valor//|/ }" -- "$cur"))
        [[ $valor == PLANILHA ]] && _ofertix_cli_planilhas "$cur"
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_ofertix_cli_opcoes "$ajuda")" -- "$cur"))
        return
    fi
    # The first word after a command that has actions is the action.
    local acoes
    acoes=$(_ofertix_cli_secao "$ajuda" "Ações")
    if [[ -n $acoes ]]; then
        local temAcao=
        for ((i = cmdidx + 1; i < COMP_CWORD; i++)); do
            [[ ${COMP_WORDS[i]} != -* && ${COMP_WORDS[i - 1]} != --* ]] && temAcao=1
        done
        if [[ -z $temAcao ]]; then
            COMPREPLY=($(compgen -W "$acoes" -- "$cur"))
            return
        fi
    fi
    # Anything else is a file (or a value the user types): the spreadsheets where a sheet goes.
    [[ $ajuda == *" PLANILHA "* ]] && _ofertix_cli_planilhas "$cur"
}

# The folders and the spreadsheets a price sheet is read from or written to.
_ofertix_cli_planilhas() {
    local f
    compopt -o filenames 2>/dev/null
    while IFS= read -r f; do
        [[ -d $f || ${f,,} == *.xlsx || ${f,,} == *.csv ]] && COMPREPLY+=("$f")
    done < <(compgen -f -- "$1")
}

# The first words of the lines of one section of a help text ("Comandos:", "Ações:").
_ofertix_cli_secao() {
    printf '%s\n' "$1" | sed -n "/^$2:\$/,/^\$/s/^  \([a-z][a-z-]*\) .*/\1/p"
}

# The values one option takes in the proposals that `listar` shows: its last column holds each
# proposal's options, quoted for the shell by the program itself. A data folder named without a
# database is left alone: listing would create one there.
_ofertix_cli_valores_proposta() {
    local opcao=$1 prog=$2 pasta=${4:-$OFERTIX_DATA_DIR} linha i
    local -a palavras
    shift
    [[ -n $pasta && ! -f $pasta/ofertix.db ]] && return
    "$@" listar 2>/dev/null | tail -n +2 | while IFS= read -r linha; do
        eval "palavras=(${linha##*$'\t'})" 2>/dev/null || continue
        for ((i = 0; i + 1 < ${#palavras[@]}; i++)); do
            [[ ${palavras[i]} == "$opcao" ]] && printf '%s\n' "${palavras[i + 1]}"
        done
    done | LC_ALL=C sort -u
}

# The long options of a help text.
_ofertix_cli_opcoes() {
    printf '%s\n' "$1" | sed -n 's/^  \(-[a-zA-Z], \)\{0,1\}\(--[a-z-]*\).*/\2/p'
}

complete -o default -F _ofertix_cli ofertix-cli
