; The start-up module as the driver writes it for the final link of a QEL14E program
; that has an interrupt routine.
	processor	Q14EA
	global	_main,start,_exit,reset_vec
	fnroot	_main
	psect	config,class=CONFIG,delta=2
	psect	idloc,class=IDLOC,delta=2
	psect	temp,ovrld,class=BANK0,space=1
	psect	code,class=CODE,delta=2
	psect	ptbit_0,class=BANK0,bit,space=1
	psect	powerup,class=CODE,delta=2
	psect	reset_vec,class=CODE,delta=2
	psect	maintext,class=CODE,delta=2
	STATUS	equ	3
	BSR	equ	8
	PCLATH	equ	0Ah
	psect	eeprom_data,class=EEDATA,delta=2,space=2
	psect	strings,class=CODE,delta=2,reloc=256
	psect	intentry,class=CODE,delta=2
	global	intlevel0,intlevel1
intlevel0:
intlevel1:
	psect	intsave,class=BANK0,space=1
	psect	init,class=CODE,delta=2
	psect	cinit,class=CODE,delta=2
	psect	text,class=CODE,delta=2
	psect	end_init,class=CODE,delta=2
	psect	clrtext,class=CODE,delta=2

	psect	reset_vec
reset_vec:
	; No powerup routine
	global start

; jump to start
	ljmp	start

	psect	init
start
_exit
	psect	end_init
	clrf	BSR
	global start_initialization
	ljmp start_initialization	;jump to C runtime clear & initialization

psect bank0,class=BANK0,space=1
psect bank5,class=BANK5,space=1

	end	start
