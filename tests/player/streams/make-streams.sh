#!/usr/bin/env bash
# Writes the player tests' small streams into OUT with Debian's ffmpeg: 4 s of
# its moving test pattern (testsrc2, 320x180, 25 frames/s, a key frame each
# second) and a 1 kHz tone (48 kHz, stereo), in each container and codec the
# player's FFmpeg is configured for. The same bytes on every run (bit-exact
# muxers and encoders, one thread, no metadata), so that a failure can be
# replayed; the build makes them again only when this script changes.
#   make-streams.sh OUT
# What each is for:
#   hls/index.m3u8   HLS as live channels serve it: a playlist of four 1 s
#                    MPEG-TS segments (hls/seg0.ts ... seg3.ts), H.264 + AAC
#   stream.ts        MPEG-TS over HTTP or UDP, H.264 + AAC
#   stream.flv       FLV (HTTP-FLV, and what RTMP carries), H.264 + AAC
#   stream.mp4       MP4 with its index at the end: the demuxer must seek
#   hevc.ts          MPEG-TS with HEVC video (the UHD and newer channels)
#   mp2.ts           MPEG-TS with MPEG-1 layer II sound, as DVB channels carry
#   latm.ts          MPEG-TS with AAC in LATM, as DVB-T2 channels carry
#   tone.mp3         an MP3 radio stream (sound only)
#   tone.aac         an ADTS AAC radio stream (sound only)
#   hls-wide/index.m3u8  the same HLS stream at 640x360: with hls/ the two
#                    variants of a master playlist the player chooses from
#   huge.ts          a picture beyond the player's bounds (4112x64, 1 s, no
#                    sound): refused
set -euo pipefail
out="$1"
rm -rf "$out"
mkdir -p "$out/hls" "$out/hls-wide"

source_args=(-f lavfi -i "testsrc2=size=320x180:rate=25:duration=4"
  -f lavfi -i "sine=frequency=1000:sample_rate=48000:duration=4")
exact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 -threads 1)
h264=(-c:v libx264 -preset veryfast -pix_fmt yuv420p -g 25 -keyint_min 25 -sc_threshold 0)
aac=(-c:a aac -b:a 96k -ac 2)

encode() {
  ffmpeg -nostdin -hide_banner -loglevel error -y "${source_args[@]}" "${exact[@]}" "$@"
}

encode "${h264[@]}" "${aac[@]}" -f hls -hls_time 1 -hls_list_size 0 -hls_playlist_type vod \
  -hls_segment_filename "$out/hls/seg%d.ts" "$out/hls/index.m3u8"
encode "${h264[@]}" "${aac[@]}" "$out/stream.ts"
encode "${h264[@]}" "${aac[@]}" "$out/stream.flv"
encode "${h264[@]}" "${aac[@]}" "$out/stream.mp4"
encode -c:v libx265 -preset veryfast -pix_fmt yuv420p -g 25 \
  -x265-params "pools=none:frame-threads=1:log-level=error" "${aac[@]}" "$out/hevc.ts"
encode "${h264[@]}" -c:a mp2 -b:a 128k -ac 2 "$out/mp2.ts"
encode "${h264[@]}" "${aac[@]}" -mpegts_flags latm "$out/latm.ts"
encode -vn -c:a libmp3lame -b:a 96k -ac 2 "$out/tone.mp3"
encode -vn "${aac[@]}" "$out/tone.aac"
encode -s 640x360 "${h264[@]}" "${aac[@]}" -f hls -hls_time 1 -hls_list_size 0 -hls_playlist_type vod \
  -hls_segment_filename "$out/hls-wide/seg%d.ts" "$out/hls-wide/index.m3u8"
ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "testsrc2=size=4112x64:rate=25:duration=1" \
  "${exact[@]}" "${h264[@]}" "$out/huge.ts"
