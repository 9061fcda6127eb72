# bash completion for tallyra-cli. The commands and each command's options
# are read from the tool's own usage, so that they never go out of step.
_tallyra_cli()
{
    local cur prev
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    local tool="${COMP_WORDS[0]}"

    if [ "$COMP_CWORD" -eq 1 ]; then
        local commands
        commands="$("$tool" --help 2>/dev/null | sed -n 's/^  tallyra-cli \([a-z][a-z-]*\) .*/\1/p')"
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    case "$prev" in
        --range)
            COMPREPLY=($(compgen -W "all" -- "$cur"))
            return
            ;;
        --rows | --month | --item | --to)
            return
            ;;
    esac

    if [[ "$cur" == -* ]]; then
        local options
        options="$("$tool" "${COMP_WORDS[1]}" --help 2>/dev/null | head -n 1 | grep -o -- '-[-a-z]*')"
        COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}
complete -o filenames -F _tallyra_cli tallyra-cli
