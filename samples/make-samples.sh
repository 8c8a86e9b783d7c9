#!/usr/bin/env bash
# Renders the sample plot pictures of this folder with gnuplot (Debian's gnuplot-nox) and turns one of them
# into a JPEG with the toolkit's own codec. Run from anywhere; writes next to this script.
set -euo pipefail
cd "$(dirname "$0")"
command -v gnuplot >/dev/null || { echo "needs gnuplot (apt-get install gnuplot-nox)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Crisp lines without smoothing, so that every curve pixel has the curve's own colour.
common='
set encoding utf8
set border lw 1.5
set grid lc rgb "#c8c8c8" lw 1
set key top left box opaque
set tics out nomirror
set samples 400
'

# A straight line: the extension of a test bar under load.
gnuplot <<GP
set terminal png size 800,600 font "DejaVuSans,12"
set output "linear-load-extension.png"
$common
set title "Extension of a test bar under load"
set xlabel "Load (kN)"
set ylabel "Extension (mm)"
set xrange [0:50]
set yrange [0:2.5]
plot 0.2 + 0.04*x lw 3 lc rgb "#0000ff" title "measured"
GP

# Creep-rupture strength against the Larson-Miller parameter, stress on a logarithmic axis.
gnuplot <<GP
set terminal png size 800,600 font "DejaVuSans,12"
set output "$work/creep.png"
$common
set title "Creep-rupture strength, C = 20"
set xlabel "Larson-Miller parameter / 1000"
set ylabel "Stress (MPa)"
set logscale y
set xrange [16:24]
set yrange [10:1000]
set ytics (10, 20, 50, 100, 200, 500, 1000)
set key top right
plot exp(6.2 - 0.15*(x - 16) - 0.031*(x - 16)**2) lw 3 lc rgb "#c00000" title "stress to rupture"
GP

# Creep strain against time at three stresses, each in its own colour.
gnuplot <<GP
set terminal gif size 800,600 font "DejaVuSans,12"
set output "creep-strain-three-stresses.gif"
$common
set title "Creep strain at 600 °C"
set xlabel "Time (h)"
set ylabel "Strain (%)"
set xrange [0:1000]
set yrange [0:5]
strain(t, rate, tertiary) = 0.4*(1 - exp(-t/60)) + rate*t + 0.3*exp((t - tertiary)/90)
plot strain(x, 0.0010, 1200) lw 3 lc rgb "#0000ff" title "80 MPa", \
     strain(x, 0.0022, 950) lw 3 lc rgb "#008000" title "100 MPa", \
     strain(x, 0.0040, 700) lw 3 lc rgb "#ff0000" title "120 MPa"
GP

# The creep-rupture plot as a JPEG, written by the toolkit's codec at quality 90.
cat > "$work/tojpeg.cpp" <<'CPP'
#include <fx.h>
#include <FXJPGImage.h>
#include <FXPNGImage.h>
int main(int, char **argv) {
    FXFileStream in, out;
    FXColor *data = nullptr;
    FXint width, height;
    if (!in.open(argv[1], FXStreamLoad) || !fxloadPNG(in, data, width, height)) return 1;
    return out.open(argv[2], FXStreamSave) && fxsaveJPG(out, data, width, height, 90) ? 0 : 1;
}
CPP
# shellcheck disable=SC2046  # the flags are separate words
c++ -o "$work/tojpeg" "$work/tojpeg.cpp" $(pkg-config --cflags --libs fox)
"$work/tojpeg" "$work/creep.png" creep-rupture-log-stress.jpg
echo "samples written"
