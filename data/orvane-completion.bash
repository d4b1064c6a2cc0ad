# bash completion for orvane: its jobs, each job's options, the options' values (sculpt
# types, aspects, sizes, formats) and the files each job reads.

_orvane_files() {  # files whose extension matches the extglob pattern $1, and folders
  local IFS=$'\n' extglob_was_off=
  shopt -q extglob || { extglob_was_off=1; shopt -s extglob; }
  compopt -o filenames 2>/dev/null
  COMPREPLY+=($(compgen -f -X "!*.@($1)" -- "$cur") $(compgen -d -- "$cur"))
  [[ -z $extglob_was_off ]] || shopt -u extglob
}

_orvane() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local types="sphere torus plane cylinder"
  local maps="tga|TGA|png|PNG|bmp|BMP|jpg|JPG|jpeg|JPEG|gif|GIF|psd|PSD"
  local models="$maps|obj|OBJ|txt|TXT"
  COMPREPLY=()
  # --option=value: bash splits the word at "=".
  if [[ $cur == = ]]; then
    prev=${COMP_WORDS[COMP_CWORD-1]}
    cur=
  elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
    prev=${COMP_WORDS[COMP_CWORD-2]}
  fi

  local values=
  case $prev in
    --type) values=$types ;;
    --as) values="$types auto" ;;
    --aspect) values="32x32 64x16 128x8 256x4 16x64 8x128 4x256" ;;
    --tga-size) values="64 128 256 512" ;;
    --text) values="lathe extrude bend" ;;
    --to) values="tga png obj txt" ;;
    --view-level) values="1 2 4" ;;
    --camera) values="fit editor" ;;
    --size | --turn | --pitch | --distance | -j) return ;;  # numbers of the user's choice
    --out-dir) compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- "$cur")); return ;;
    --settings) _orvane_files "ini|INI"; return ;;
    --screenshot) _orvane_files "png|PNG"; return ;;
    --texture) _orvane_files "$maps"; return ;;
    -o)
      case ${COMP_WORDS[1]} in
        render) _orvane_files "png|PNG" ;;
        *) _orvane_files "tga|TGA|png|PNG" ;;
      esac
      return ;;
  esac
  if [[ -n $values ]]; then
    COMPREPLY=($(compgen -W "$values" -- "$cur"))
    return
  fi

  local options inputs=
  case ${COMP_WORDS[1]} in
    info) options="-j"; inputs=$models ;;
    new) options="--type --aspect --tga-size --program-axes -o" ;;
    convert) options="--as --tga-size --program-axes --quads --text --to --out-dir -j"; inputs=$models ;;
    render)
      options="-o --out-dir --size --view-level --texture --camera --turn --pitch --distance --shaded
               --no-overlay --program-axes"
      inputs=$maps ;;
    check) options="--as -j"; inputs=$maps ;;
    *)
      if [[ $COMP_CWORD -eq 1 && $cur != -* ]]; then
        COMPREPLY=($(compgen -W "info new convert render check" -- "$cur"))
        return
      fi
      options="--help --version --settings --quit-after-idle --screenshot" ;;
  esac
  if [[ $COMP_CWORD -gt 1 && ${COMP_WORDS[1]} != -* ]]; then
    options+=" --help"
  fi
  if [[ $cur == -* || -z $inputs ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  else
    _orvane_files "$inputs"
  fi
}

complete -F _orvane orvane
