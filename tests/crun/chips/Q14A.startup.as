; The start-up module for Q14A that the test road links first, standing for the
; driver's: the reset vector jumps to the C run-time initialisation, which the code
; generator writes and which ends by jumping to main.
	processor	Q14A
	global	_main,start,reset_vec,start_initialization
	global	intlevel0,intlevel1
	psect	config,class=CONFIG,delta=2
	psect	idloc,class=IDLOC,delta=2
	psect	powerup,class=CODE,delta=2
	psect	intentry,class=CODE,delta=2
	psect	eeprom_data,class=EEDATA,delta=2,space=2
	psect	reset_vec,class=CODE,delta=2
reset_vec:
	ljmp	start
	psect	init,class=CODE,delta=2
start:
intlevel0:
intlevel1:
	ljmp	start_initialization
	end
