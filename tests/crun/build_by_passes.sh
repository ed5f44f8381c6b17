#!/usr/bin/env bash
# Builds prog.c into prog.hex and prog.sym for Q14A the way the driver does, but pass by
# pass without the driver: premac, parsel, emitor's printf run and main run, mnemor for
# the program and for the start-up module, joinor's prelink and final link, romwrit. The
# command lines are the ones the driver gives these passes for Q14A; the start-up module
# is the one it writes for a program without interrupt functions (passes/startup_Q14A.as).
#
#   build_by_passes.sh <install tree>      (in the folder that holds prog.c)
set -eu
tree=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
edf=--edf="$tree/dat/en_msgs.txt"
run() { echo "$*"; "$@"; }

run premac "$edf" -DQUORVANE_C -D__QELC__ -SP1,1,1,1,1,1,1,1 -I"$tree/include" -D_ZOVA_CODE_ \
  -D_QVR_VER_MAJOR_=9 -D_QVR_VER_MINOR_=70 -D_QVR_VER_PATCH_=0 -N255 -D_Q14A -D_NQC_ -D_QEL14 -S1,2,2,3,4,3,3 \
  -D_COMMON_=1 -D_BANKCOUNT_=4 -D_BANKBITS_=2 -D_GPRBITS_=2 -D__DATABANK=0 -D_ROMSIZE=8192 -D_EEPROMSIZE=256 \
  -DEEPROM_SIZE=256 -D_FLASH_ERASE_SIZE=0 -D_FLASH_WRITE_SIZE=0 prog.c prog.pre
run parsel "$edf" -v -N255 -u -fp -Gstrings,const -M -B -J -Y -Y -r -QP,bank0 -QX,bank1 -QY,bank2 -QZ,bank3 -QF,far \
  -QN,near -QI,interrupt -QS,persistent -QCu,const prog.pre prog.parsel parsel.tmp

spaces=(-PMS0:code@CODE=00h-07FFh -PMS0:code@CONST=00h-0FFh -PMS0:code@ENTRY=00h-0FFh -PMS0:code@STRING=00h-0FFh
  -PMS1:data@BANK0=020h-06Fh -PMS1:data@BANK1=0A0h-0EFh -PMS1:data@BANK2=0110h-016Fh -PMS1:data@BANK3=0190h-01EFh
  -PMS1:data@RAM=0110h-016Fh -PMS1:data@ABS1=0110h-016Fh -PMS1:data@COMMON=070h-07Fh -PMS1:data@SFR0=00h-01Fh
  -PMS1:data@SFR1=080h-09Fh -PMS1:data@SFR2=0100h-010Fh -PMS1:data@SFR3=0180h-018Fh -PMS2:eedata@EEDATA=00h-0FFh
  -PMS3:config@CONFIG=02007h-02007h -PMS4:idloc@IDLOC=02000h-02003h -PQELCPQ14A,2,8192,4,8,0,1)
runtime=(--addrqual=ignore --runtime=keep --runtime=init --runtime=clear prog.parsel "$tree/lib/qeleep-p.lpp"
  "$tree/lib/qvqel--c.lpp")
run emitor "$edf" -Og9s -w9 "${spaces[@]}" -fp -Afeatures "${runtime[@]}"
run emitor "$edf" -Og9s -Dprog.sdb "${spaces[@]}" -Aprog.as "${runtime[@]}"

assemble=(mnemor "$edf" -C"$tree/dat/qelc.ini" -ver=V9.70 --opt=space --chip=Q14A -R2000 -I -no_bankop)
run "${assemble[@]}" -o -oprog.obj prog.as
cp "$here/passes/startup_Q14A.as" startup.as
run "${assemble[@]}" -v -lstartup.lst -ostartup.obj startup.as

classes=(-ACODE=00h-07FFhx4 -ACONST=00h-0FFhx32 -AENTRY=00h-0FFhx32 -ASTRING=00h-0FFhx32 -ABANK0=020h-06Fh
  -ABANK1=0A0h-0EFh -ABANK2=0110h-016Fh -ABANK3=0190h-01EFh -ARAM=020h-06Fh,0A0h-0EFh,0110h-016Fh,0190h-01EFh
  -AABS1=020h-06Fh,0A0h-0EFh,0110h-016Fh,0190h-01EFh -ACOMMON=070h-07Fh -ASFR0=00h-01Fh -ASFR1=080h-09Fh
  -ASFR2=0100h-010Fh -ASFR3=0180h-018Fh -preset_vec=00h,intentry,init,end_init -ppowerup=CODE
  -ACONFIG=02007h-02007h -pconfig=CONFIG -DCONFIG=2 -AIDLOC=02000h-02003h -pidloc=IDLOC -DIDLOC=2
  -AEEDATA=00h-0FFh -peeprom_data=EEDATA -DEEDATA=2 -DCODE=2 -k)
# The prelink only checks that everything links; the final link writes l.obj.
run joinor "$edf" -cs -h+prog.sym -z -w9 --norlf -QQ14A -Mprelink.map "${classes[@]}" startup.obj prog.obj
run joinor "$edf" -cs -h+prog.sym -z -QQ14A -ol.obj -Mprog.map "${classes[@]}" startup.obj prog.obj
run romwrit "$edf" -i -16,2 l.obj prog.hex
