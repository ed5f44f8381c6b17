
	; Quorvane C Compiler for QEL10/12/16 MCUs V9.70
	; Run-time start-up module written by the driver qelc

	; Auto-generated runtime startup code for final link stage.

	;
	; Compiler options:
	;
	; -Q --chip=Q14C --output=-ncof -Om --runtime=+resetbits,+oscval:3C \
	; m.as e.as
	;


	processor	Q14C

	global	_main,start,_exit,reset_vec
	fnroot	_main
	psect	config,class=CONFIG,delta=2
	psect	idloc,class=IDLOC,delta=2
	psect	temp,ovrld,class=BANK0,space=1
	psect	struct,ovrld,class=BANK0,space=1
	psect	code,class=CODE,delta=2
	psect	ptbit_0,class=BANK0,bit,space=1
	psect	powerup,class=CODE,delta=2
	psect	reset_vec,class=CODE,delta=2
	psect	maintext,class=CODE,delta=2
	C	set	0
	Z	set	2
	PCL	set	2
	INDF	set	0


	OSCCAL	equ	0x8F
	psect	osccal,class=CODE,delta=2
global ___osccal_val
___osccal_val:
	retlw	0x3C	;user defined oscillator constant
	STATUS	equ	3
	PCLATH	equ	0Ah

	psect	eeprom_data,class=EEDATA,delta=2,space=2
	psect	intentry,class=CODE,delta=2
	global	intlevel0,intlevel1,intlevel2, intlevel3, intlevel4, intlevel5
intlevel0:
intlevel1:
intlevel2:
intlevel3:
intlevel4:
intlevel5:
	psect	intsave,class=BANK0,space=1
	psect	init,class=CODE,delta=2
	psect	cinit,class=CODE,delta=2
	psect	text,class=CODE,delta=2
	psect	end_init,class=CODE,delta=2
	psect	clrtext,class=CODE,delta=2
	FSR	set	4
	psect	strings,delta=2,reloc=256

	psect	reset_vec
reset_vec:
	global powerup

; Power-up routine detected. Jumping to powerup - assumes powerup will jump back to start
	goto	powerup & 0x7FF | (reset_vec & not 0x7FF)



	psect	init
start
_exit

	; Save the TO, PD bit states before they are cleared by clrwdt instruction
	global	___resetbits
	global	___powerdown
	global	___timeout
	___resetbits	equ	32
	___powerdown	equ	(___resetbits*8)+3
	___timeout	equ	(___resetbits*8)+4
	movf STATUS,w
	movwf ___resetbits
	psect	end_init
	bsf	3,5
	fcall	___osccal_val
movwf	0x8F ^ 0x80
	clrf	STATUS
	global start_initialization
	ljmp start_initialization	;jump to C runtime clear & initialization

psect bank0,class=BANK0,space=1
psect bank1,class=BANK1,space=1
psect ram,class=RAM,space=1
psect abs1,class=ABS1,space=1
psect common,class=COMMON,space=1
psect sfr0,class=SFR0,space=1
psect sfr1,class=SFR1,space=1


	end	start
