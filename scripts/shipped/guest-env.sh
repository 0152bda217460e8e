# Environment of 32-bit Wine on the emulated machine, sourced by its jobs.
export WINEPREFIX=/root/prefix WINEARCH=win32 WINEDEBUG=-all
# No Mono or Gecko installer prompts, no menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# File names through UTF-8, the interface in English.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
