# Shared by the scripts beside it, which source it. Every Debian package that they need is here.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
  g++ cmake ninja-build ccache pkgconf
  libbenchmark-dev libcli11-dev libcurl4-openssl-dev libfmt-dev libfreetype-dev libgmock-dev
  libgtest-dev libharfbuzz-dev libhowardhinnant-date-dev libogg-dev libopenal-dev libsdl2-dev
  libsdl2-image-dev libssl-dev libtheora-dev libutf8proc-dev nlohmann-json3-dev
  ca-certificates fonts-manrope tzdata xdg-utils
)

test_packages=(
  "${build_packages[@]}"
  clang-format jq libgl1-mesa-dri openssl xauth xdotool xvfb
  sox
  hunspell hunspell-de-de hunspell-en-us hunspell-es hunspell-fr hunspell-pt-br hunspell-ru
)

# Installs those of the given packages that are missing. With none missing it does not call apt.
install_packages() {
  local package missing=() sudo=()
  for package; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -x installed >/dev/null || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs: ${missing[*]}" >&2
    return 0
  fi
  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
  (cd "$root" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1" --target "${@:2}")
}
