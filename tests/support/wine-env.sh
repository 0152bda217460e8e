# Environment of the tests' own Wine. Sourced with the build directory and the
# width of the programs under test (32 or 64).
STARTER_BUILD_DIR=$(cd "$1" && pwd)
STARTER_WINE_BITS=$2

export WINEPREFIX="$STARTER_BUILD_DIR/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko installer prompts, no menu entries on the host.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine maps file names through the locale's character set: without a UTF-8
# locale it cannot even create "König.ini". The tests bring their own locale
# instead of inheriting the caller's (a plain shell has none): English, or the
# one a test of a language asks for (STARTER_TEST_LOCALE), which must exist.
locale_exists() { locale -a 2>/dev/null | grep -qix "${1%%.*}.utf-\?8"; }
STARTER_LOCALE=en_US.UTF-8
STARTER_LOCALE_MISSING=
if [ -n "${STARTER_TEST_LOCALE:-}" ]; then
  STARTER_LOCALE=$STARTER_TEST_LOCALE
  if ! locale_exists "$STARTER_LOCALE"; then
    STARTER_LOCALE_MISSING="the locale $STARTER_LOCALE is not installed"
    STARTER_LOCALE=C.UTF-8
  fi
elif ! locale_exists "$STARTER_LOCALE"; then
  STARTER_LOCALE=C.UTF-8
fi
unset LANGUAGE
export LANG=$STARTER_LOCALE LC_ALL=$STARTER_LOCALE
if [ "$STARTER_WINE_BITS" = 64 ]; then
  export WINEARCH=win64 WINELOADER=/usr/lib/wine/wine64
  STARTER_WINE=/usr/lib/wine/wine64
else
  export WINEARCH=win32
  STARTER_WINE=/usr/lib/wine/wine
fi
if [ -f "$STARTER_BUILD_DIR/xvfb/display" ]; then
  DISPLAY=$(cat "$STARTER_BUILD_DIR/xvfb/display")
  export DISPLAY
fi

# Creates the prefix once; concurrent callers wait for the first. A prefix
# made by an older set-up (another mark) is made again.
STARTER_PREFIX_MARK=2
wine_prefix_current() {
  [ "$(cat "$WINEPREFIX/.starter-ready" 2>/dev/null)" = "$STARTER_PREFIX_MARK" ]
}
wine_prefix_ready() {
  wine_prefix_current && return 0
  mkdir -p "$STARTER_BUILD_DIR"
  (
    flock 8
    if ! wine_prefix_current; then
      rm -rf "$WINEPREFIX"
      "$STARTER_WINE" wineboot -i </dev/null >/dev/null 2>&1
      # Without a window manager Wine draws the captions itself.
      "$STARTER_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
      # Nor is there one to withdraw a hidden window: a managed window's hide
      # (every closed box and dialog) would wait two seconds for it in vain.
      "$STARTER_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
      wineserver -w
      echo "$STARTER_PREFIX_MARK" >"$WINEPREFIX/.starter-ready"
    fi
  ) 8>"$STARTER_BUILD_DIR/wineprefix.lock"
  [ -f "$WINEPREFIX/.starter-ready" ]
}
