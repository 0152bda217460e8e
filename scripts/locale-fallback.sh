# Sourced first by the scripts that start the others. A locale that the caller
# names but this machine has not made yet (install-deps makes the nine the
# tests need) would make every shell started below warn "cannot change
# locale": until it exists they all get C.UTF-8, which every Debian has. The
# caller's own choice is kept in VALDUN_CALLER_LOCALE.
VALDUN_CALLER_LOCALE=${VALDUN_CALLER_LOCALE-${LC_ALL:-${LANG:-}}}
export VALDUN_CALLER_LOCALE
if [ -n "$(locale 2>&1 >/dev/null)" ]; then
  unset LANGUAGE LC_CTYPE LC_COLLATE LC_MESSAGES LC_NUMERIC LC_TIME LC_MONETARY
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
fi
